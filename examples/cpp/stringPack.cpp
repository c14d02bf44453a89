// A string pack from the object broker, asked for texts the way the string
// resource framework asks for them, then given back to the broker.
#include <zynkeshu/tObject.h>
#include <zynquelmu/tStringResourceBase.h>
#include <zynquelmu/tWideString.h>
#include <zynvexau/stringPackClass.h>
#include <zynvexau/zynvexauVersion.h>
#include <zynvornu/tStatus2.h>

#include <cstdio>
#include <string>

using nZYNQUELM100::tStringResourceBase;
using nZYNQUELM100::tWideString;
using nZYNVORN100::tStatus2;

namespace {

std::string narrow(const tWideString& text) {
    std::string buffer(text.length() + 1, '\0');
    text.toAscii(&buffer[0], buffer.size());
    buffer.resize(text.length());
    return buffer;
}

}  // namespace

int main() {
    // The library registers the class while it is loaded; naming the class
    // through it keeps it linked.
    long status = 0;
    nZYNKESH100::tObject* object = nZYNKESH100::createObject(nZYNVEXA100::getStringPackClassName(), status);
    if (object == nullptr) {
        std::fprintf(stderr, "no string pack (status %ld)\n", status);
        return 1;
    }
    const tStringResourceBase* pack =
        static_cast<const tStringResourceBase*>(object->___CPPKRLDynamicCast(&tStringResourceBase::___classID));
    if (pack == nullptr) {
        std::fprintf(stderr, "the object is not a string resource\n");
        return 1;
    }

    // Table texts: (table ID, key).
    tStatus2 textStatus;
    tWideString property, label, fragment;
    pack->getString(nZYNQUELM100::kPropertyNameTableID, 4244, textStatus, property);
    pack->getString(nZYNQUELM100::kErrorPropertyLabelTableID, 0, textStatus, label);
    pack->getString(nZYNQUELM100::kReportFragmentTableID, 3, textStatus, fragment);
    std::printf("property 4244: %s\n", narrow(property).c_str());
    std::printf("label 0: %s\n", narrow(label).c_str());
    std::printf("fragment 3: [%s]\n", narrow(fragment).c_str());

    // Enumerated values: (attribute ID, value, form).
    tWideString name, both;
    pack->getString(4244, 10348, nZYNQUELM100::kEnumValueName, textStatus, name);
    pack->getString(4244, 10348, nZYNQUELM100::kPropertyAndEnumValue, textStatus, both);
    std::printf("value 4244 10348: %s\n", narrow(name).c_str());
    std::printf("property and value: %s\n", narrow(both).c_str());
    std::printf("4244 has enumerated values: %lu\n", pack->doesAttributeHaveEnumeratedValues(4244));
    std::printf("17 has enumerated values: %lu\n", pack->doesAttributeHaveEnumeratedValues(17));

    // A small error report.
    tWideString report;
    pack->addHeader(tWideString("Requested value is not supported."), textStatus, report);
    pack->addLabelledLine(0, tWideString("Dev1/ai0"), textStatus, report);
    pack->addStatusCode(-200077, textStatus, report);
    std::printf("report:\n%s", narrow(report).c_str());
    std::printf("status: %ld\n", static_cast<long>(textStatus.getCode()));

    char version[tSSVersion::kTextSize];
    long ignored = 0;
    nZYNVEXA100::getCurrentVersion(ignored).toStringInterface(version);
    std::printf("zynvexau %s\n", version);

    nZYNKESH100::destroyObject(object, status);
    std::printf("destroyed with status %ld\n", status);
    return status < 0 ? 1 : 0;
}
