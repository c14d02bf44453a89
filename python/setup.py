"""Puts the native library into the package when it is built.

By default the library and its four host libraries are built from the source
tree this folder sits in (CMake, release) and copied into zynvexau/lib, where
the library's own run path ($ORIGIN/../lib) finds the hosts. With
ZYNVEXAU_PREFIX set at install time, the library already installed under that
prefix (cmake --install) is used instead, and its path is recorded in the
package. Either way nothing needs to be set once the package is installed.
"""

import ctypes
import os
import pathlib
import runpy
import shutil
import subprocess
import sys

from setuptools import Distribution, setup
from setuptools.command.build_py import build_py
from setuptools.command.editable_wheel import editable_wheel
from wheel.bdist_wheel import bdist_wheel

HERE = pathlib.Path(__file__).resolve().parent
SOURCE = HERE.parent
# The run-time name the loader and the package ask for.
SONAME = "libzynvexau.so.1"
HOSTS = ("libzynvornu.so.1", "libzynquelmu.so.1", "libzynkeshu.so.1", "libZYNPLIXU.so.1")


class BuildError(RuntimeError):
    pass


def check_library(path):
    """Fails the install now rather than at the first import: the library
    loads and has every function the package calls."""
    try:
        library = ctypes.CDLL(str(path))
    except OSError as error:
        raise BuildError(f"{path} does not load: {error}") from None
    prototypes = runpy.run_path(str(HERE / "zynvexau" / "_prototypes.py"))["PROTOTYPES"]
    missing = [name for name in prototypes if not hasattr(library, name)]
    if missing:
        raise BuildError(f"{path} is older than this package: it has no {', '.join(missing)}")


def installed_library(prefix):
    prefix = pathlib.Path(prefix).expanduser().resolve()
    candidates = [prefix / "lib", prefix / "lib64", *sorted(prefix.glob("lib/*-linux-gnu"))]
    for directory in candidates:
        if (directory / SONAME).exists():
            return directory / SONAME
    raise BuildError(
        f"ZYNVEXAU_PREFIX={prefix}: no {SONAME} in "
        + ", ".join(str(c) for c in candidates)
        + " (install the library there with cmake --install BUILD --prefix PREFIX)"
    )


def build_library(work, destination):
    """Configures, builds and installs the libraries under work, then copies
    the run-time files into destination."""
    if not (SOURCE / "CMakeLists.txt").exists():
        raise BuildError(
            f"no CMakeLists.txt in {SOURCE}: build from the source tree "
            "(pip install --no-build-isolation ./python), or set ZYNVEXAU_PREFIX "
            "to an installed library"
        )
    cmake = shutil.which("cmake")
    if cmake is None:
        raise BuildError("CMake is needed to build the native library, or set ZYNVEXAU_PREFIX")
    # The preset as it is: its build folder is build/python-package.
    build, stage = SOURCE / "build" / "python-package", work / "stage"
    cache = build / "CMakeCache.txt"
    if cache.exists() and "CMAKE_GENERATOR:INTERNAL=Ninja\n" not in cache.read_text():
        # Left by a build with another generator, which the preset's cannot reuse.
        shutil.rmtree(build)
    subprocess.run([cmake, "--preset", "python-package"], cwd=SOURCE, check=True)
    jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(os.cpu_count() or 1)
    subprocess.run([cmake, "--build", "--preset", "python-package", "-j", jobs], cwd=SOURCE, check=True)
    if stage.exists():
        shutil.rmtree(stage)
    for component in ("runtime", "hosts"):
        subprocess.run([cmake, "--install", str(build), "--prefix", str(stage), "--component", component], check=True)
    destination.mkdir(parents=True, exist_ok=True)
    # Real files under the names the loader looks for; a wheel keeps no links.
    for name in (SONAME, *HOSTS):
        shutil.copyfile(stage / "lib" / name, destination / name)
    return destination / SONAME


class build_with_library(build_py):
    def run(self):
        super().run()
        package = pathlib.Path(self.build_lib) / "zynvexau"
        prefix = os.environ.get("ZYNVEXAU_PREFIX")
        if prefix:
            library = installed_library(prefix)
            location = repr(str(library))
            # No copy left over from an earlier build in the same folder.
            shutil.rmtree(package / "lib", ignore_errors=True)
        else:
            work = pathlib.Path(self.get_finalized_command("build").build_temp)
            library = build_library(work.resolve(), package / "lib")
            location = "None"
        check_library(library)
        (package / "_location.py").write_text(
            '"""Written at install time: the library taken from a prefix, or None\n'
            'for the copy inside the package."""\n\n'
            f"LIBRARY = {location}\n"
        )


class PlatformDistribution(Distribution):
    """The package carries native code, so its wheel is platform specific."""

    def has_ext_modules(self):
        return True


def refuse_editable_install():
    """An editable install would import the package from the source tree,
    where neither the library built for it nor its recorded place is: it is
    refused with the command that works, rather than left to fail at import,
    in one line and an exit rather than a traceback that buries the reason."""
    sys.stderr.write(
        "zynvexau: editable installs (pip install -e) are not supported, as the package carries the "
        "native library built for it; install it with: pip install --no-build-isolation ./python\n"
    )
    sys.stderr.flush()
    raise SystemExit(1)


class refuse_editable(editable_wheel):
    def run(self):
        refuse_editable_install()


# Before setuptools reads its configuration and warns, so that the reason
# is the first line of the build's output.
if "editable_wheel" in sys.argv[1:]:
    refuse_editable_install()


class bdist_linux_wheel(bdist_wheel):
    """Tagged py3-none-linux_x86_64: the library is loaded through ctypes, so
    one wheel serves every Python 3 on the platform; nothing is compiled
    against a Python."""

    def get_tag(self):
        _, _, platform = super().get_tag()
        return "py3", "none", platform

    @property
    def license_paths(self):
        """The project's licence text (LICENSE at the top of the tree, outside
        this folder, where setuptools looks for none) in the wheel's
        .dist-info beside any setuptools found."""
        licence = SOURCE / "LICENSE"
        return [*super().license_paths, *([str(licence)] if licence.is_file() else [])]


setup(
    distclass=PlatformDistribution,
    cmdclass={"build_py": build_with_library, "bdist_wheel": bdist_linux_wheel, "editable_wheel": refuse_editable},
)
