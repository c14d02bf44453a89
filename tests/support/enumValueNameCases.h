// The edge cases of GetVexaEnumValueName, asked by the suite against the
// archive and by the suite against the shared library alike, so that both
// builds of the lookup answer the one table.
#ifndef ZYNVEXAU_TESTS_ENUMVALUENAMECASES_H
#define ZYNVEXAU_TESTS_ENUMVALUENAMECASES_H

#include <zynvexau/enumLookup.h>

#include <gtest/gtest.h>

#include <cstdint>

namespace enumValueNameCases {

struct tCase {
    int32_t attributeID;
    int32_t value;
    const char* name;  // null: no row
};

inline constexpr tCase kCases[] = {
    // The first and last tables, first and last rows.
    {80, 10279, "RightJustified"},
    {80, 10209, "LeftJustified"},
    {8590, 10286, "SampleClockPeriods"},
    {8590, 10304, "Ticks"},
    // Just outside the catalogue's IDs, and IDs it never had.
    {0, 0, nullptr},
    {79, 10279, nullptr},
    {81, 10279, nullptr},
    {8591, 10286, nullptr},
    {-1, 0, nullptr},
    // A one-row table answers its one value only.
    {5988, 10109, "Bits"},
    {5988, 10110, nullptr},
    // Rows whose name is empty are found; the next value is not.
    {1333, 0, ""},
    {1333, 1, ""},
    {1333, 2, nullptr},
    {6323, 1, ""},
    {6339, 200, ""},
    // Sparse low values: the largest, and a gap between two rows.
    {546, 0, "InternalMaxTimebase"},
    {8566, 1000, "HardwareError"},
    {8566, 700, nullptr},
    // One value, the names of several attributes; and a value that one
    // attribute has and another lacks.
    {4244, 10348, "AIVoltageUnitsVolts"},
    {4484, 10348, "AOVoltageUnitsVolts"},
    {6391, 10348, "ScalePreScaledUnitsVolts"},
    {6114, 10348, "Volts"},
    {6123, 10348, "Volts"},
    {100, 10348, nullptr},
    {4244, 10066, nullptr},
    {100, 10066, "AICouplingGround"},
    {6271, 10100, "ChannelTypeAI"},
    // The two words with two values each, and each attribute's other value.
    {1685, 10181, "AIMeasurementTypeFrequency"},
    {6304, 10179, "CIMeasurementTypeFrequency"},
    {1685, 10179, nullptr},
    {6304, 10181, nullptr},
    {4884, 10195, "HighResolution"},
    {6484, 10465, "HighResolution"},
    {4884, 10465, nullptr},
    {6484, 10195, nullptr},
    // The two values with two words each.
    {4247, 10106, "AITerminalConfigurationDifferential"},
    {6286, 10106, "BalancedDifferential"},
    {306, 10200, "AODacReferenceSourceInternal"},
    {6130, 10200, "AICurrentShuntLocationInternal"},
    {6132, 10200, "AIExcitationSourceInternal"},
    {6276, 10200, "AILowpassSwitchedCapacitorClockSourceInternal"},
    {4149, 10200, "AIThermocoupleCjcSourceBuiltIn"},
    // Low values mean what their attribute says.
    {550, 0, "Pfi"},
    {546, 3, "Pfi"},
    {550, 1, "Sorvi"},
    {546, 4, "Sorvi"},
    {550, 2, "Low"},
    {530, 5, "Low"},
    {546, 7, "Low"},
    {4761, 10214, "Low"},
    {530, 3, "CounterSource"},
    {530, 4, "OtherCounterSource"},
    {566, 4, "CounterSource"},
    {566, 3, "OtherCounterSource"},
    {4725, 10231, "Off"},
    {4725, 1, "Default"},
    {4725, 2, "Extended"},
    {6273, 2, "AIResistanceConfigurationTwoWire"},
    {6349, 5, "AIACExcitationWireModeFiveWire"},
};

// Asks every case of the table.
inline void expectEveryCase() {
    for (const tCase& c : kCases) {
        const char* name = GetVexaEnumValueName(c.attributeID, c.value);
        if (c.name == nullptr) {
            EXPECT_EQ(nullptr, name) << c.attributeID << "/" << c.value;
        } else {
            EXPECT_STREQ(c.name, name) << c.attributeID << "/" << c.value;
        }
    }
}

}  // namespace enumValueNameCases

#endif
