// Reads the version resource of each installed DLL and of vexa.exe, as
// Explorer and installers do, and compares it with the version the
// component itself reports: a resource that says another version than the
// code is worse than none. The product version is the string pack's in
// every file. vexa.exe's manifest runs it as the user who starts it, names
// the Windows versions it knows and makes UTF-8 its code page.
//
//   versionResources FOLDER [--with-tool]    (the installed bin folder)
#include <zynvexau/zynvexauVersion.h>

#include <ZYNPLIXU/plixVersion.h>
#include <zynkeshu/zynkeshuVersion.h>
#include <zynquelmu/zynquelmuVersion.h>
#include <zynvornu/zynvornuVersion.h>

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One row of the table in main: a file in the checked folder, the InternalName its resource must
// carry, and the version that file and its text must state. The file name also serves as the
// expected OriginalFilename.
struct tComponent {
    const char* file;
    const char* internalName;
    tSSVersion version;
};

// Reads one named string from the resource's 040904B0 string table. A missing string comes back as
// "(none)", so a comparison fails with a readable message instead of a null pointer. The value
// points into the block, and the returned string is a copy of it.
std::string text(const void* block, const char* name) {
    char path[64];
    std::snprintf(path, sizeof path, "\\StringFileInfo\\040904B0\\%s", name);
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(block, path, &value, &length) || value == nullptr) return "(none)";
    return std::string(static_cast<const char*>(value));
}

// The fixed version's two words, as the resource gives major.minor.update
// and then phase and build as the low 16 bits.
void fixedWords(uint32_t packed, DWORD& high, DWORD& low) {
    // For example, packed 0x0123C005 gives high 0x00010002 (major 1, minor 2) and low 0x0003C005
    // (update 3, then the low 16 bits unchanged).
    high = ((packed >> 24) << 16) | ((packed >> 20) & 0xFu);
    low = (((packed >> 16) & 0xFu) << 16) | (packed & 0xFFFFu);
}

// Returns the number of expected entries the manifest lacks, or 1 when there is no manifest to
// read. Each lookup step runs only if the one before it succeeded, so a single null test at the
// end covers them all.
int checkManifest(const std::string& path) {
    // Loaded as a data file, the program is mapped for its resources only and none of its code
    // runs.
    HMODULE module = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    HRSRC found = module != nullptr ? FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24)) : nullptr;
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const char* bytes = loaded != nullptr ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    if (bytes == nullptr) {
        std::printf("%s: no manifest\n", path.c_str());
        return 1;
    }
    // The resource is not a terminated string, so its length has to come from SizeofResource.
    const std::string manifest(bytes, SizeofResource(module, found));
    int failures = 0;
    // These are searched for as literal text, so a manifest with the same meaning but other
    // spacing, quoting or attribute order counts as a failure.
    for (const char* wanted :
         {"<requestedExecutionLevel level=\"asInvoker\"",
          "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",
          "<supportedOS Id=\"{e2011457-1546-43c5-a5fe-008deee3d3f0}\"/>", ">UTF-8</activeCodePage>"}) {
        if (manifest.find(wanted) == std::string::npos) {
            std::printf("%s: the manifest has no %s\n", path.c_str(), wanted);
            ++failures;
        }
    }
    FreeLibrary(module);
    return failures;
}

// Returns the number of mismatches in one file. Without a readable resource or fixed block it
// returns 1 at once, as nothing else could be compared; after that every check runs, so one run
// reports all differences.
int check(const std::string& folder, const tComponent& component, const tSSVersion& product) {
    const std::string path = folder + "\\" + component.file;
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
    std::vector<char> block(size);
    if (size == 0 || !GetFileVersionInfoA(path.c_str(), 0, size, block.data())) {
        std::printf("%s: no version resource (error %lu)\n", component.file, GetLastError());
        return 1;
    }
    // This will point into the block, which must therefore outlive every use of it below.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedLength = 0;
    if (!VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &fixedLength) || fixed == nullptr) {
        std::printf("%s: no fixed version information\n", component.file);
        return 1;
    }

    char versionText[tSSVersion::kTextSize];
    component.version.toStringInterface(versionText);
    const uint32_t packed = component.version.getPacked();
    DWORD high = 0, low = 0, productHigh = 0, productLow = 0;
    fixedWords(packed, high, low);
    fixedWords(product.getPacked(), productHigh, productLow);
    char productText[tSSVersion::kTextSize];
    product.toStringInterface(productText);
    // The phase is the top two bits of the low 16, and 3 means a release: 0xC005 >> 14 is 3, while
    // 0x8005 >> 14 is 2 and calls for the pre-release flag.
    const bool release = ((packed >> 14) & 0x3u) == 3;

    int failures = 0;
    auto expect = [&](const char* what, const std::string& got, const std::string& wanted) {
        if (got == wanted) return;
        std::printf("%s: %s is \"%s\", expected \"%s\"\n", component.file, what, got.c_str(), wanted.c_str());
        ++failures;
    };
    // Prints in hexadecimal, so that the two 16-bit halves of a version word can be read apart.
    auto expectNumber = [&](const char* what, unsigned long got, unsigned long wanted) {
        if (got == wanted) return;
        std::printf("%s: %s is 0x%08lX, expected 0x%08lX\n", component.file, what, got, wanted);
        ++failures;
    };
    expect("FileVersion", text(block.data(), "FileVersion"), versionText);
    expect("ProductVersion", text(block.data(), "ProductVersion"), productText);
    expect("CompanyName", text(block.data(), "CompanyName"), "The zynvexau developers");
    expect("InternalName", text(block.data(), "InternalName"), component.internalName);
    expect("OriginalFilename", text(block.data(), "OriginalFilename"), component.file);
    expect("ProductName", text(block.data(), "ProductName"), "zynvexau");
    // Only the 14 characters of the prefix are compared; what follows them is free.
    expect("LegalCopyright", text(block.data(), "LegalCopyright").substr(0, 14), "Copyright (C) ");
    // The "(none)" of a missing string has 6 characters, so this catches an absent description as
    // well as a very short one.
    if (text(block.data(), "FileDescription").size() < 10) {
        std::printf("%s: no FileDescription\n", component.file);
        ++failures;
    }
    expectNumber("the fixed file version's high word", fixed->dwFileVersionMS, high);
    expectNumber("the fixed file version's low word", fixed->dwFileVersionLS, low);
    expectNumber("the fixed product version's high word", fixed->dwProductVersionMS, productHigh);
    expectNumber("the fixed product version's low word", fixed->dwProductVersionLS, productLow);
    // The mask leaves the other file flags out of the comparison.
    expectNumber("the pre-release flag", fixed->dwFileFlags & VS_FF_PRERELEASE, release ? 0 : VS_FF_PRERELEASE);
    const bool program = std::strstr(component.file, ".exe") != nullptr;
    expectNumber("the file type", fixed->dwFileType, program ? VFT_APP : VFT_DLL);
    if (failures == 0) std::printf("%s %s\n", component.file, versionText);
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    // A third argument other than --with-tool leaves this false and ends in the usage message.
    const bool withTool = argc == 3 && std::strcmp(argv[2], "--with-tool") == 0;
    if (argc != 2 && !withTool) {
        std::fprintf(stderr, "usage: versionResources FOLDER [--with-tool]\n");
        return 2;
    }
    long status = 0;
    // The files whose names start with vexa carry the string pack's own version; the other
    // libraries each have theirs.
    const tComponent components[] = {
        {"zynvexau.dll", "zynvexau", nZYNVEXA100::getCurrentVersion(status)},
        {"vexa.exe", "vexa", nZYNVEXA100::getCurrentVersion(status)},
        {"vexaBridge.dll", "vexaBridge", nZYNVEXA100::getCurrentVersion(status)},
        {"vexaCommands.dll", "vexaCommands", nZYNVEXA100::getCurrentVersion(status)},
        {"ZYNPLIXU.dll", "ZYNPLIXU", plixGetCurrentVersion()},
        {"zynvornu.dll", "zynvornu", nZYNVORN100::getCurrentVersion(status)},
        {"zynkeshu.dll", "zynkeshu", nZYNKESH100::getCurrentVersion(status)},
        {"zynquelmu.dll", "zynquelmu", nZYNQUELM100::getCurrentVersion(status)},
    };
    const tSSVersion product = nZYNVEXA100::getCurrentVersion(status);
    int failures = 0;
    // Without --with-tool the three files starting with "vexa" are skipped. zynvexau.dll starts
    // with "zynv", so it is checked either way.
    for (const tComponent& component : components)
        if (withTool || std::strncmp(component.file, "vexa", 4) != 0) failures += check(argv[1], component, product);
    if (withTool) failures += checkManifest(std::string(argv[1]) + "\\vexa.exe");
    // The count is reduced to 0 or 1, which keeps 2 for a bad command line.
    return failures == 0 ? 0 : 1;
}
