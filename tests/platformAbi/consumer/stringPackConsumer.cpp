// The README's C++ example, in the platform's C++ ABI, without a C runtime's
// start-up or stdio (none compiles in this mode here): a string pack from
// the broker by its class name, its texts through the framework's getString
// forms, and the class found again with dynamic_cast and the class ID.
// Prints the answers; exits 0 when all are as expected.
#include <zynkeshu/tObject.h>
#include <zynquelmu/tStringResourceBase.h>
#include <zynvexau/stringPackClass.h>
#include <zynvexau/tCppEnglishStringPack.h>

#include <string.h>

extern "C" {
__declspec(dllimport) void* __stdcall GetStdHandle(unsigned long which);
__declspec(dllimport) int __stdcall WriteFile(void* file, const void* data, unsigned long size, unsigned long* written,
                                              void* overlapped);
__declspec(dllimport) void __stdcall ExitProcess(unsigned int status);
// type_info's vtable, which msvcrt.dll exports as data only.
extern const void* const consumerTypeInfoVtable[1] = {nullptr};
}

namespace {

void write(const char* text) {
    unsigned long written = 0;
    WriteFile(GetStdHandle(static_cast<unsigned long>(-11)), text, static_cast<unsigned long>(strlen(text)), &written,
              nullptr);
}

int failures = 0;

void expect(bool holds, const char* what) {
    if (holds) return;
    ++failures;
    write("FAIL ");
    write(what);
    write("\n");
}

int run() {
    long status = 0;
    nZYNKESH100::tObject* object = nZYNKESH100::createObject(nZYNVEXA100::getStringPackClassName(), status);
    if (object == nullptr) {
        write("no string pack\n");
        return 1;
    }
    auto* pack = static_cast<const nZYNQUELM100::tStringResourceBase*>(
        object->___CPPKRLDynamicCast(&nZYNQUELM100::tStringResourceBase::___classID));
    expect(pack != nullptr, "the cast to tStringResourceBase");
    if (pack == nullptr) return 1;

    nZYNVORN100::tStatus2 textStatus;
    nZYNQUELM100::tWideString property, value;
    pack->getString(nZYNQUELM100::kPropertyNameTableID, 4244, textStatus, property);
    pack->getString(4244, 10348, nZYNQUELM100::kEnumValueName, textStatus, value);
    char propertyText[64], valueText[64];
    property.toAscii(propertyText, sizeof propertyText);
    value.toAscii(valueText, sizeof valueText);
    write(propertyText);
    write(" = ");
    write(valueText);
    write("\n");

    // The platform's RTTI from the library's records, and the class ID.
    auto* found = dynamic_cast<nZYNVEXA100::tCppEnglishStringPack*>(object);
    expect(found != nullptr, "dynamic_cast to tCppEnglishStringPack");
    expect(found == object->___CPPKRLDynamicCast(&nZYNVEXA100::tCppEnglishStringPack::___classID),
           "dynamic_cast and the class ID find the same object");
    expect(found != nullptr && found->doesAttributeHaveEnumeratedValues(4244) == 1,
           "doesAttributeHaveEnumeratedValues through the class");
    long classStatus = 0;
    expect(object->getClass(classStatus).getImplementation() ==
               &nZYNVEXA100::tCppEnglishStringPack::___myClassImplementation,
           "getClass names the exported record");

    nZYNKESH100::destroyObject(object, status);
    expect(textStatus.getCode() == 0 && status == 0, "the statuses stay 0");
    return failures == 0 ? 0 : 1;
}

}  // namespace

extern "C" void consumerStart() { ExitProcess(static_cast<unsigned int>(run())); }
