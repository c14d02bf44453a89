// Reads the version resource of each installed DLL and of vexa.exe, as
// Explorer and installers do, and compares it with the version the
// component itself reports: a resource that says another version than the
// code is worse than none.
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

struct tComponent {
    const char* file;
    const char* internalName;
    tSSVersion version;
};

std::string text(const void* block, const char* name) {
    char path[64];
    std::snprintf(path, sizeof path, "\\StringFileInfo\\040904B0\\%s", name);
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(block, path, &value, &length) || value == nullptr) return "(none)";
    return std::string(static_cast<const char*>(value));
}

int check(const std::string& folder, const tComponent& component) {
    const std::string path = folder + "\\" + component.file;
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
    std::vector<char> block(size);
    if (size == 0 || !GetFileVersionInfoA(path.c_str(), 0, size, block.data())) {
        std::printf("%s: no version resource (error %lu)\n", component.file, GetLastError());
        return 1;
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedLength = 0;
    if (!VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &fixedLength) || fixed == nullptr) {
        std::printf("%s: no fixed version information\n", component.file);
        return 1;
    }

    char versionText[tSSVersion::kTextSize];
    component.version.toStringInterface(versionText);
    const uint32_t packed = component.version.getPacked();
    // major.minor.update, then phase and build as the low 16 bits.
    const DWORD high = ((packed >> 24) << 16) | ((packed >> 20) & 0xFu);
    const DWORD low = (((packed >> 16) & 0xFu) << 16) | (packed & 0xFFFFu);
    const bool release = ((packed >> 14) & 0x3u) == 3;

    int failures = 0;
    auto expect = [&](const char* what, const std::string& got, const std::string& wanted) {
        if (got == wanted) return;
        std::printf("%s: %s is \"%s\", expected \"%s\"\n", component.file, what, got.c_str(), wanted.c_str());
        ++failures;
    };
    auto expectNumber = [&](const char* what, unsigned long got, unsigned long wanted) {
        if (got == wanted) return;
        std::printf("%s: %s is 0x%08lX, expected 0x%08lX\n", component.file, what, got, wanted);
        ++failures;
    };
    expect("FileVersion", text(block.data(), "FileVersion"), versionText);
    expect("ProductVersion", text(block.data(), "ProductVersion"), versionText);
    expect("InternalName", text(block.data(), "InternalName"), component.internalName);
    expect("OriginalFilename", text(block.data(), "OriginalFilename"), component.file);
    expect("ProductName", text(block.data(), "ProductName"), "zynvexau");
    expect("LegalCopyright", text(block.data(), "LegalCopyright").substr(0, 14), "Copyright (C) ");
    if (text(block.data(), "FileDescription").size() < 10) {
        std::printf("%s: no FileDescription\n", component.file);
        ++failures;
    }
    expectNumber("the fixed file version's high word", fixed->dwFileVersionMS, high);
    expectNumber("the fixed file version's low word", fixed->dwFileVersionLS, low);
    expectNumber("the fixed product version's high word", fixed->dwProductVersionMS, high);
    expectNumber("the fixed product version's low word", fixed->dwProductVersionLS, low);
    expectNumber("the pre-release flag", fixed->dwFileFlags & VS_FF_PRERELEASE, release ? 0 : VS_FF_PRERELEASE);
    const bool program = std::strstr(component.file, ".exe") != nullptr;
    expectNumber("the file type", fixed->dwFileType, program ? VFT_APP : VFT_DLL);
    if (failures == 0) std::printf("%s %s\n", component.file, versionText);
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    const bool withTool = argc == 3 && std::strcmp(argv[2], "--with-tool") == 0;
    if (argc != 2 && !withTool) {
        std::fprintf(stderr, "usage: versionResources FOLDER [--with-tool]\n");
        return 2;
    }
    long status = 0;
    const tComponent components[] = {
        {"zynvexau.dll", "zynvexau", nZYNVEXA100::getCurrentVersion(status)},
        {"vexa.exe", "vexa", nZYNVEXA100::getCurrentVersion(status)},
        {"ZYNPLIXU.dll", "ZYNPLIXU", plixGetCurrentVersion()},
        {"zynvornu.dll", "zynvornu", nZYNVORN100::getCurrentVersion(status)},
        {"zynkeshu.dll", "zynkeshu", nZYNKESH100::getCurrentVersion(status)},
        {"zynquelmu.dll", "zynquelmu", nZYNQUELM100::getCurrentVersion(status)},
    };
    int failures = 0;
    for (const tComponent& component : components)
        if (withTool || std::strstr(component.file, ".exe") == nullptr) failures += check(argv[1], component);
    return failures == 0 ? 0 : 1;
}
