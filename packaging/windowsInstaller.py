#!/usr/bin/env python3
"""Writes the Windows installer's WiX source for an installed Windows tree.

    windowsInstaller.py --tree DIR --version VERSION --output FILE.wxs

VERSION is the string pack's, X.Y.Z with its stage (d, a, b or f) and build
("1.0.0b3"), or X.Y.Z alone for a final build 0.

Everything goes under "Program Files (x86)\\zynvexau", in two features:
Runtime (the DLLs, the programs and the documents) and, within it,
Development (headers, import libraries, the .def file, the CMake package
and the .pc file; chosen by default, left out with ADDLOCAL=Runtime). As a
feature within the runtime, the development files never come without it;
the development feature names the runtime's components too, so that
ADDLOCAL=Development alone brings them where an installer does not add a
chosen feature's parent (wine's msiexec does not).

Upgrades: the UpgradeCode never changes; the ProductCode is derived from the
version, so each version is a product of its own, and MajorUpgrade removes
an older one when a newer one is installed (and refuses a downgrade). An
installer compares the first three fields of ProductVersion only, each at
most 255, 255 and 65535: the third carries the update, the stage and the
build (product_version), so that a final replaces the beta of its X.Y.Z. Every
file is a component of its own whose GUID is derived from its path, so a
file keeps its component from one version to the next.
"""
import argparse
import os
import re
import uuid
from xml.sax.saxutils import quoteattr

UPGRADE_CODE = "7d2f4a8e-3c61-4b9a-9e0d-5a1c2b3e4f60"
# The namespace of every GUID derived here.
NAMESPACE = uuid.UUID("0b8e6f42-91d3-4c5e-a7f1-2d6c9e3b8a14")
# Folders of the tree (first part of the relative path) that belong to the
# development feature; the rest is the runtime.
DEVELOPMENT_FOLDERS = {"include", "lib"}
REGISTRY_KEY = r"Software\zynvexau"


STAGES = "dabf"


def product_version(version):
    """ProductVersion of a version "X.Y.Z" or "X.Y.Z<stage><build>": X.Y and
    update * 4096 + stage * 1024 + build, so that every later build, stage or
    update is a greater third field."""
    match = re.fullmatch(r"(\d+)\.(\d+)\.(\d+)(?:([dabf])(\d+))?", version)
    if match is None:
        raise ValueError(f"version {version!r} is not X.Y.Z or X.Y.Z followed by d, a, b or f and a build number")
    major, minor, update = (int(part) for part in match.group(1, 2, 3))
    stage, build = STAGES.index(match.group(4) or "f"), int(match.group(5) or 0)
    if major > 255 or minor > 255 or update > 15 or build > 1023:
        raise ValueError(f"version {version!r} does not fit an installer's version (255.255.15 and build 1023 at most)")
    return f"{major}.{minor}.{update * 4096 + stage * 1024 + build}"


def guid(*parts):
    return str(uuid.uuid5(NAMESPACE, "/".join(parts))).upper()


def ident(prefix, relative):
    # Ids: letters, digits, underscores and periods, at most 72 characters;
    # a hash of the path keeps them unique and short.
    return prefix + uuid.uuid5(NAMESPACE, relative).hex[:24].upper()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tree", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--output", required=True)
    args = parser.parse_args()
    try:
        msi_version = product_version(args.version)
    except ValueError as error:
        parser.error(str(error))

    files = []
    for root, dirs, names in os.walk(args.tree):
        dirs.sort()
        for name in sorted(names):
            files.append(os.path.relpath(os.path.join(root, name), args.tree).replace(os.sep, "/"))
    if not any(f.startswith("bin/") for f in files):
        parser.error(f"{args.tree} holds no bin/ folder: not an installed Windows tree")

    # The folder tree, as nested dicts.
    tree = {}
    for relative in files:
        node = tree
        for part in relative.split("/")[:-1]:
            node = node.setdefault(part, {})

    features = {"Runtime": [], "Development": []}
    lines = []

    def directory(node, path, depth):
        pad = "  " * depth
        for name in sorted(node):
            sub = f"{path}/{name}" if path else name
            lines.append(f'{pad}<Directory Id="{ident("D", sub)}" Name={quoteattr(name)}>')
            directory(node[name], sub, depth + 1)
            for relative in files:
                if relative.rsplit("/", 1)[0] == sub:
                    component(relative, depth + 1)
            lines.append(f"{pad}</Directory>")

    def component(relative, depth):
        pad = "  " * depth
        cid = ident("C", relative)
        # wixl reads a Source relative to the .wxs file's folder.
        source = os.path.relpath(os.path.join(args.tree, relative), os.path.dirname(os.path.abspath(args.output)))
        lines.append(f'{pad}<Component Id="{cid}" Guid="{guid("file", relative)}">')
        lines.append(f'{pad}  <File Id="{ident("F", relative)}" Name={quoteattr(relative.rsplit("/", 1)[-1])} '
                     f'Source={quoteattr(source)} KeyPath="yes"/>')
        lines.append(f"{pad}</Component>")
        feature = "Development" if relative.split("/")[0] in DEVELOPMENT_FOLDERS else "Runtime"
        features[feature].append(cid)

    directory(tree, "", 5)
    with open(args.output, "w", encoding="utf-8") as out:
        out.write(f"""<?xml version="1.0" encoding="utf-8"?>
<!-- Written by packaging/windowsInstaller.py; do not edit. -->
<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">
  <Product Id="{guid("product", args.version)}" Name="zynvexau {args.version}" Language="1033"
           Version="{msi_version}" Manufacturer="zynvexau developers" UpgradeCode="{UPGRADE_CODE.upper()}">
    <Package InstallerVersion="200" Compressed="yes" InstallScope="perMachine"
             Description="zynvexau {args.version}: the English string pack of the driver class library"/>
    <MajorUpgrade DowngradeErrorMessage="A newer version of zynvexau is already installed."/>
    <Media Id="1" Cabinet="zynvexau.cab" EmbedCab="yes"/>
    <Property Id="ARPNOMODIFY" Value="1"/>
    <Directory Id="TARGETDIR" Name="SourceDir">
      <Directory Id="ProgramFilesFolder">
        <Directory Id="INSTALLDIR" Name="zynvexau">
          <Component Id="InstallDirKey" Guid="{guid("registry", "InstallDir")}">
            <RegistryValue Root="HKLM" Key="{REGISTRY_KEY}" Name="InstallDir" Type="string" Value="[INSTALLDIR]" KeyPath="yes"/>
            <RegistryValue Root="HKLM" Key="{REGISTRY_KEY}" Name="Version" Type="string" Value="{args.version}"/>
          </Component>
""")
        out.write("\n".join(lines) + "\n")
        out.write("""        </Directory>
      </Directory>
    </Directory>
    <Feature Id="Runtime" Title="Runtime" Description="The libraries, vexa.exe and the documents." Level="1" Absent="disallow">
      <ComponentRef Id="InstallDirKey"/>
""")
        for cid in features["Runtime"]:
            out.write(f'      <ComponentRef Id="{cid}"/>\n')
        out.write("""      <Feature Id="Development" Title="Development files" Description="Headers, import libraries (GNU and MSVC), the .def file, the CMake package and the .pc file." Level="1">
""")
        for cid in ["InstallDirKey"] + features["Runtime"] + features["Development"]:
            out.write(f'        <ComponentRef Id="{cid}"/>\n')
        out.write("""      </Feature>
    </Feature>
  </Product>
</Wix>
""")


if __name__ == "__main__":
    main()
