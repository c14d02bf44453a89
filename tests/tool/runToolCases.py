#!/usr/bin/env python3
"""Runs vexa over a table of command lines and compares stdout, stderr and
the exit status with what each line must give.

    runToolCases.py --vexa PATH --readme README [--emulator PROGRAM]

Exit status 0 answers on stdout and says nothing on stderr; 1 (nothing
matches) and 2 (usage error) print nothing on stdout and exactly one line on
stderr. The README's first `scripts/vexa` command prints what the README
shows after it."""

import concurrent.futures
import os
import re
import subprocess
import sys

from vexaTool import Checks, options as tool_options, run, scriptChecks, show

HELP = re.compile  # a pattern for stdout rather than the exact text

VOLTAGE_UNITS = "10348\tAIVoltageUnitsVolts\n10065\tAIVoltageUnitsFromCustomScale\n"
HOSTS = (r"zynvornu \d+\.\d+\.\d+[dabf]\d+\n"
         r"zynquelmu \d+\.\d+\.\d+[dabf]\d+\n"
         r"zynkeshu \d+\.\d+\.\d+[dabf]\d+\n"
         r"ZYNPLIXU \d+\.\d+\.\d+[dabf]\d+\n")
VERSION = re.compile(r"zynvexau 1\.0\.0f0\n" + HOSTS)
TOOL_VERSION = re.compile(r"vexa \(zynvexau\) 1\.0\.0f0\n" + HOSTS)
VOLTS = "4244\t10348\tAIVoltageUnitsVolts\n"

# (arguments, exit status, stdout[, standard input]); arguments are str or
# bytes.
CASES = [
    # Enumerated value names: through the framework, by attribute.
    (["enum", "4244", "10348"], 0, "AIVoltageUnitsVolts\n"),
    (["enum", "6391", "10348"], 0, "ScalePreScaledUnitsVolts\n"),
    (["enum", "546", "0"], 0, "InternalMaxTimebase\n"),
    (["enum", "80", "10279"], 0, "RightJustified\n"),
    (["enum", "8590", "10304"], 0, "Ticks\n"),
    (["enum", "5988", "10109"], 0, "Bits\n"),
    (["enum", "0000004244", "010348"], 0, "AIVoltageUnitsVolts\n"),
    (["enum", "1333", "0"], 0, "\n"),
    (["enum", "1333", "1"], 0, "\n"),
    (["enum", "6323", "200"], 0, "\n"),
    (["enum", "6339", "1"], 0, "\n"),
    (["enum", "4244", "10066"], 1, "\n"),
    (["enum", "4244", "0"], 1, "\n"),
    (["enum", "5988", "10110"], 1, "\n"),
    (["enum", "0", "0"], 1, "\n"),
    (["enum", "81", "10348"], 1, "\n"),
    (["enum", "-1", "-1"], 1, "\n"),
    (["enum", "2147483647", "-2147483648"], 1, "\n"),
    (["enum", "-2147483648", "2147483647"], 1, "\n"),
    # Whole tables, in stored order.
    (["enum", "4244"], 0, VOLTAGE_UNITS),
    (["enum", "80"], 0, "10279\tRightJustified\n10209\tLeftJustified\n"),
    (["enum", "5988"], 0, "10109\tBits\n"),
    (["enum", "1333"], 0, "0\t\n1\t\n"),
    (["enum", "6323"], 0, "1\t\n200\t\n"),
    (["enum", "0"], 1, ""),
    (["enum", "81"], 1, ""),
    # Enum type names, compared exactly.
    (["attribute", "VordaAIVoltageUnits"], 0, "4244\n"),
    (["attribute", "VordaChannelType"], 0, "6271\n"),
    (["attribute", "VordaAICoupling"], 0, "100\n"),
    (["attribute", "VordaCIPeriodMeasurementMethod"], 0, "6444\n"),
    (["attribute", "VordaScalePreScaledUnits"], 0, "6391\n"),
    (["attribute", "VordaScalePreScaledUnitsPrefix"], 0, "6390\n"),
    (["attribute", "VordaScalePreScaledUnitsPref"], 1, "\n"),
    (["attribute", "vordachanneltype"], 1, "\n"),
    (["attribute", "VordaChannelType "], 1, "\n"),
    (["attribute", " VordaChannelType"], 1, "\n"),
    (["attribute", "ChannelType"], 1, "\n"),
    (["attribute", "V" * 10000], 1, "\n"),
    (["attribute", ""], 2, ""),
    # Any bytes are a name: outside printable ASCII one matches nothing.
    (["attribute", b"Vorda\xc3\xa9"], 1, "\n"),
    (["attribute", b"\xff"], 1, "\n"),
    (["attribute", "Vorda\tChannelType"], 1, "\n"),
    (["attribute", "-"], 1, "\n6271\n", "VordaChannelType\0\nVordaChannelType\n"),
    # Property names too, every attribute that shares one, and several names.
    (["attribute", "CZynVordaAIChannel.VoltageUnits"], 0, "4244\n"),
    (["attribute", "CZynVordaDevice.IsSelfCalibrationSupported"], 0, "6240\n"),
    (["attribute", "CZynVordaInput Buffer Size (in samples per channel)"], 0, "6252\n"),
    (["attribute", "CZynVorda"], 0, re.compile(r"6239\n17\n6482\n(\d+\n){535}")),
    (["attribute", "CZynVordaN/A"], 0, re.compile(r"(\d+\n){99}")),
    (["attribute", "VordaChannelType", "VordaAICoupling"], 0, "6271\n100\n"),
    (["attribute", "VordaChannelType", "CZynVordaChannel.Type", "Nothing"], 1, "6271\n6271\n\n"),
    (["attribute", "czynvordaaichannel.voltageunits"], 1, "\n"),
    (["attribute", "CZynVordaAIChannel.VoltageUnits "], 1, "\n"),
    (["attribute", "AIChannel.VoltageUnits"], 1, "\n"),
    (["attribute", "-"], 0, "4244\n6271\n", "VordaAIVoltageUnits\nCZynVordaChannel.Type\n"),
    (["attribute", "-"], 0, "4244\n", "VordaAIVoltageUnits"),
    (["attribute", "-"], 1, "4244\n\n", "VordaAIVoltageUnits\nNoSuchName\n"),
    (["attribute", "-"], 2, "", "VordaAIVoltageUnits\n\nVordaChannelType\n"),
    (["attribute", "-"], 2, "", ""),
    (["attribute", "-", "VordaChannelType"], 2, ""),
    # Value names back to every attribute and value.
    (["value", "AIVoltageUnitsVolts"], 0, VOLTS),
    (["value", "RightJustified"], 0, "80\t10279\tRightJustified\n264\t10279\tRightJustified\n"
                                     "6486\t10279\tRightJustified\n"),
    (["value", "InternalMaxTimebase"], 0, re.compile(r"546\t0\tInternalMaxTimebase\n(\d+\t0\tInternalMaxTimebase\n)+")),
    (["value", "AIVoltageUnitsVolts", "LeftJustified"], 0,
     VOLTS + "80\t10209\tLeftJustified\n264\t10209\tLeftJustified\n6486\t10209\tLeftJustified\n"),
    (["value", "AIVoltageUnitsVolts", "Nope", "Nada"], 1, VOLTS + "\n\n"),
    (["value", "aivoltageunitsvolts"], 1, "\n"),
    (["value", "AIVoltageUnitsVolt"], 1, "\n"),
    (["value", "VordaAIVoltageUnits"], 1, "\n"),
    (["value", "V" * 10000], 1, "\n"),
    (["value", "-"], 0, VOLTS + VOLTS, "AIVoltageUnitsVolts\r\nAIVoltageUnitsVolts\n"),
    (["value"], 2, ""),
    # The empty name is a name: the values whose name is empty.
    (["value", ""], 0, "1333\t0\t\n1333\t1\t\n6323\t1\t\n6323\t200\t\n6339\t1\t\n6339\t200\t\n"),
    (["value", b"AIVoltage\xc3\xa9"], 1, "\n"),
    (["value", "--kind", "x"], 2, ""),
    # Several keys, and keys from standard input.
    (["enum", "4244", "10348", "10065"], 0, "AIVoltageUnitsVolts\nAIVoltageUnitsFromCustomScale\n"),
    (["enum", "4244", "10065", "1", "10348"], 1, "AIVoltageUnitsFromCustomScale\n\nAIVoltageUnitsVolts\n"),
    (["enum", "4244", "-"], 0, "AIVoltageUnitsVolts\nAIVoltageUnitsFromCustomScale\n", "10348\n0x2751\n"),
    (["enum", "4244", "-"], 2, "", "10348\nten\n"),
    (["enum", "4244", "-", "1"], 2, ""),
    (["enum", "-"], 2, ""),
    (["property", "4244", "6271"], 0, "CZynVordaAIChannel.VoltageUnits\nCZynVordaChannel.Type\n"),
    (["property", "0", "4244", "1", "2"], 1, "\nCZynVordaAIChannel.VoltageUnits\n\n\n"),
    (["property", "-"], 0, "CZynVordaAIChannel.VoltageUnits\nCZynVorda\n", "4244\n17\n"),
    (["property", "-"], 1, "CZynVordaChannel.Type\n\n", "6271\n0\n"),
    (["property", "-"], 2, "", "4244\n 6271\n"),
    (["property", "-"], 2, "", "\n"),
    (["label", "0", "222", "18"], 0, "Channel Name\nReserved Value\nPossible  Keywords\n"),
    (["label", "-"], 0, "Device\nTerminal\n", "1\n2"),
    (["fragment", "1", "2"], 0, "\t\n\n\n"),
    (["fragment", "7", "24"], 1, "Status Code: \n\n"),
    # Hexadecimal numbers, as strictly as decimals.
    (["enum", "0x1094", "0x286C"], 0, "AIVoltageUnitsVolts\n"),
    (["enum", "0X1094", "0x286c"], 0, "AIVoltageUnitsVolts\n"),
    (["property", "0x187f"], 0, "CZynVordaChannel.Type\n"),
    (["report", "--status", "-0xabcdef"], 0, "Status Code: -11259375\n"),
    (["report", "--status", "0xFEDCBA"], 0, "Status Code: 16702650\n"),
    (["property", "0x00001094"], 0, "CZynVordaAIChannel.VoltageUnits\n"),
    (["label", "0x0"], 0, "Channel Name\n"),
    (["fragment", "-0x1"], 1, "\n"),
    (["enum", "0x7FFFFFFF"], 1, ""),
    (["enum", "-0x80000000"], 1, ""),
    (["report", "--status", "-0x30D8D", "--property", "0x1094=0x286C"], 0,
     "Property: CZynVordaAIChannel.VoltageUnits\nRequested Value: AIVoltageUnitsVolts\nStatus Code: -200077\n"),
    # Search, every kind or one.
    (["search", "--kind", "value", "voltageunitsv"], 0,
     "value\t4244\t10348\tAIVoltageUnitsVolts\nvalue\t4484\t10348\tAOVoltageUnitsVolts\n"),
    (["search", "STATUS CODE"], 0, "fragment\t7\tStatus Code: \n"),
    (["search", "Possible  Keywords"], 0, "label\t18\tPossible  Keywords\n"),
    (["search", "--kind=type", "aivoltageunits"], 0, "type\t4244\tVordaAIVoltageUnits\n"),
    (["search", "--kind", "property", "aichannel.voltageunits"], 0,
     "property\t4244\tCZynVordaAIChannel.VoltageUnits\n"),
    (["search", "VoltageUnits"], 0, re.compile(r"(property\t\d+\tCZynVorda\w+\.\w*VoltageUnits\w*\n)+"
                                               r"(type\t\d+\tVorda\w*VoltageUnits\w*\n)+"
                                               r"(value\t\d+\t\d+\t\w*VoltageUnits\w*\n)+")),
    (["search", "in samples per"], 0, "property\t6252\tCZynVordaInput Buffer Size (in samples per channel)\n"
                                      "property\t6253\tCZynVordaOutput Buffer Size (in samples per channel)\n"),
    (["search", "--kind", "label", "voltageunits"], 1, ""),
    (["search", "zzzz"], 1, ""),
    (["search"], 2, ""),
    (["search", ""], 2, ""),
    (["search", "a", "b"], 2, ""),
    (["search", "--kind", "valu", "a"], 2, ""),
    (["search", "--kind", "types", "aivoltageunits"], 0, "type\t4244\tVordaAIVoltageUnits\n"),
    (["search", "--kind=properties", "aichannel.voltageunits"], 0, "property\t4244\tCZynVordaAIChannel.VoltageUnits\n"),
    # Texts with a tab or line feed, found by the escapes that answers use.
    (["search", "\\t"], 0, "fragment\t1\t\\t\n"),
    (["search", "--kind", "fragment", "\\n"], 0, "fragment\t2\t\\n\n"),
    (["search", "\\q"], 2, ""),
    # Status codes, by code, name or meaning.
    (["search", "--kind", "statuses", "-50252"], 0, re.compile(r"status\t-50252\tkPlixStatusOlderThanAccepted\t[^\t\n]+\n")),
    (["search", "-50252"], 1, ""),
    (["search", "--kind", "status", "unknownclass"], 0,
     re.compile(r"status\t-50351\tkKeshStatusUnknownClass\tthe object broker [^\n]*\(zynkeshu\)\n")),
    (["search", "--kind"], 2, ""),
    (["search", "--kind", "type", "--kind", "value", "a"], 2, ""),
    (["search", b"\xff"], 1, ""),
    # Listings in stored order.
    (["list", "types"], 0, re.compile(r"100\tVordaAICoupling\n135\tVordaAIBridgeConfiguration\n"
                                      r"(\d+\tVorda\w+\n){91}6444\tVordaCIPeriodMeasurementMethod\n")),
    (["list", "fragments"], 0, re.compile(r"0\t, \n1\t\\t\n2\t\\n\n3\t.*\n23\tComponent Name: \n", re.S)),
    (["list", "labels"], 0, re.compile(r"0\tChannel Name\n(.*\n){221}222\tReserved Value\n")),
    (["list", "properties"], 0, re.compile(r"6239\tCZynVorda\n6240\tCZynVordaDevice.IsSelfCalibrationSupported\n"
                                           r"(\d+\tCZynVorda.*\n){958}")),
    (["list", "attributes"], 0, re.compile(r"80\tCZynVorda\n100\tCZynVordaAIChannel.Coupling\n"
                                           r"(\d+\tCZynVorda.*\n){302}8590\tCZynVorda\n")),
    (["list"], 2, ""),
    (["list", "typ"], 2, ""),
    (["list", "type"], 0, re.compile(r"100\tVordaAICoupling\n(\d+\tVorda\w+\n){93}")),
    (["list", "values"], 0, re.compile(r"80\t10279\tRightJustified\n80\t10209\tLeftJustified\n(-?\d+\t-?\d+\t\w*\n)+")),
    (["list", "statuses"], 0, re.compile(r"-50000\tkPlixStatusEmptyRange\t.*\n-50252\t.*\n-50253\t.*\n"
                                         r"-50350\tkQuelmStatusOutOfMemory\t.*\n-50351\t.*\n-50352\t.*\(zynvexau ZYNPLIXU\)\n")),
    (["list", "types", "labels"], 2, ""),
    (["list", "--kind", "types"], 2, ""),
    # Table texts through the framework, written exactly.
    (["property", "4244"], 0, "CZynVordaAIChannel.VoltageUnits\n"),
    (["property", "6271"], 0, "CZynVordaChannel.Type\n"),
    (["property", "6252"], 0, "CZynVordaInput Buffer Size (in samples per channel)\n"),
    (["property", "17"], 0, "CZynVorda\n"),
    (["property", "8594"], 0, "CZynVordaN/A\n"),
    (["property", "0"], 1, "\n"),
    (["property", "-4244"], 1, "\n"),
    (["label", "0"], 0, "Channel Name\n"),
    (["label", "18"], 0, "Possible  Keywords\n"),
    (["label", "200"], 0, "Specified Timeout(in seconds)\n"),
    (["label", "222"], 0, "Reserved Value\n"),
    (["label", "223"], 1, "\n"),
    (["label", "-1"], 1, "\n"),
    (["fragment", "0"], 0, ", \n"),
    (["fragment", "1"], 0, "\t\n"),
    (["fragment", "2"], 0, "\n\n"),
    (["fragment", "7"], 0, "Status Code: \n"),
    (["fragment", "13"], 0, "From \n"),
    (["fragment", "14"], 0, " to \n"),
    (["fragment", "21"], 0, "Valid Values Begin with: \n"),
    (["fragment", "23"], 0, "Component Name: \n"),
    (["fragment", "24"], 1, "\n"),
    (["fragment", "-2147483648"], 1, "\n"),
    # Everything known of one attribute.
    (["describe", "4244"], 0,
     "attribute\t4244\nproperty\tCZynVordaAIChannel.VoltageUnits\ntype\tVordaAIVoltageUnits\n"
     "value\t10348\tAIVoltageUnitsVolts\nvalue\t10065\tAIVoltageUnitsFromCustomScale\n"),
    (["describe", "4244", "10348"], 0,
     "attribute\t4244\nproperty\tCZynVordaAIChannel.VoltageUnits\ntype\tVordaAIVoltageUnits\n"
     "value\t10348\tAIVoltageUnitsVolts\n"),
    (["describe", "1333", "1"], 0, "attribute\t1333\nproperty\tCZynVorda\nvalue\t1\t\n"),
    (["describe", "6240"], 0, "attribute\t6240\nproperty\tCZynVordaDevice.IsSelfCalibrationSupported\n"),
    # A value it lacks: what was found, without a value line.
    (["describe", "4244", "0"], 1,
     "attribute\t4244\nproperty\tCZynVordaAIChannel.VoltageUnits\ntype\tVordaAIVoltageUnits\n"),
    (["describe", "6240", "0"], 1, "attribute\t6240\nproperty\tCZynVordaDevice.IsSelfCalibrationSupported\n"),
    (["describe", "0"], 1, ""),
    # Error reports put together by the framework.
    (["report", "--status", "-200077", "--property", "4244=10348", "--property", "6271"], 0,
     "Property: CZynVordaAIChannel.VoltageUnits\nRequested Value: AIVoltageUnitsVolts\n"
     "Property: CZynVordaChannel.Type\nStatus Code: -200077\n"),
    (["report", "--header", "Measurements: Requested value is not supported.", "--status=-200077",
      "--task", "myTask", "--label", "0=Dev1/ai0", "--label=36=5"], 0,
     "Measurements: Requested value is not supported.\nTask Name: myTask\nChannel Name: Dev1/ai0\n"
     "Requested Value: 5\nStatus Code: -200077\n"),
    (["report", "--status", "0"], 0, "Status Code: 0\n"),
    (["report", "--status", "-2147483648", "--property", "1333=0"], 0,
     "Property: CZynVorda\nRequested Value: \nStatus Code: -2147483648\n"),
    (["report", "--status", "-1", "--property", "0"], 1, ""),
    (["report", "--status", "-1", "--property", "4244=0"], 1, ""),
    (["report", "--status", "-1", "--label", "223=x"], 1, ""),
    (["report"], 2, ""),
    (["report", "--property", "4244"], 2, ""),
    (["report", "--status"], 2, ""),
    (["report", "--status", "0y1"], 2, ""),
    (["report", "--status", "-2147483649"], 2, ""),
    (["report", "--status", "1", "--status", "1"], 2, ""),
    (["report", "--status", "1", "--label", "3"], 2, ""),
    (["report", "--status", "1", "--property", "4244="], 2, ""),
    (["report", "--status", "1", "--property", "4244=ten"], 2, ""),
    (["report", "--status", "1", "--colour", "red"], 2, ""),
    (["report", "--status", "1", "stray"], 2, ""),
    # Status codes of this library and its hosts.
    (["status", "-50352"], 0, re.compile(r"kPlixStatusOutOfMemory\t[^\t\n]+\(zynvexau ZYNPLIXU\)\n")),
    (["status", "-50351", "-0xC44C"], 0, re.compile(r"kKeshStatusUnknownClass\t.*\nkPlixStatusOlderThanAccepted\t.*\n")),
    (["status", "-k", "-50000", "1", "-50253"], 1,
     re.compile(r"-50000\tkPlixStatusEmptyRange\t.*\n1\n-50253\tkPlixStatusNewerThanAccepted\t.*\n")),
    (["status", "0"], 0, re.compile(r"success\t[^\t\n]+\n")),
    (["status", "0", "-50252", "7"], 1, re.compile(r"success\t.*\nkPlixStatusOlderThanAccepted\t.*\n\n")),
    (["status"], 2, ""),
    # Answers that carry their keys, in input order: a miss as the key alone,
    # an empty name as the key and a tab.
    (["property", "-k", "4244", "0", "0x187F"], 1,
     "4244\tCZynVordaAIChannel.VoltageUnits\n0\n0x187F\tCZynVordaChannel.Type\n"),
    (["--with-keys", "attribute", "VordaAIVoltageUnits", "Nope", "VordaChannelType"], 1,
     "VordaAIVoltageUnits\t4244\nNope\nVordaChannelType\t6271\n"),
    (["enum", "--with-keys", "4244", "10065", "1"], 1, "10065\tAIVoltageUnitsFromCustomScale\n1\n"),
    (["-k", "enum", "1333", "0", "2"], 1, "0\t\n2\n"),
    (["-k", "value", "", "Nope"], 1, "\t1333\t0\t\n\t1333\t1\t\n\t6323\t1\t\n\t6323\t200\t\n\t6339\t1\t\n"
                                 "\t6339\t200\t\nNope\n"),
    (["fragment", "-k", "1", "2", "7"], 0, "1\t\\t\n2\t\\n\n7\tStatus Code: \n"),
    (["value", "-k", "-"], 1, "RightJustified\t80\t10279\tRightJustified\nRightJustified\t264\t10279\tRightJustified\n"
                              "RightJustified\t6486\t10279\tRightJustified\nNope\n", "RightJustified\nNope\n"),
    (["label", "-k", "-"], 0, "0x0\tChannel Name\n222\tReserved Value\n", "0x0\n222\n"),
    (["describe", "-k", "4244"], 2, ""),
    (["report", "-k", "--status", "1"], 2, ""),
    # Options before the command, and "--" before it.
    (["--json", "status", "-50351"], 0,
     re.compile(r'\[\n  \{"kind": "status", "code": -50351, "name": "kKeshStatusUnknownClass", "text": "[^"]+"\}\n\]\n')),
    (["--", "property", "4244"], 0, "CZynVordaAIChannel.VoltageUnits\n"),
    (["--json", "--", "label", "0"], 0, '[\n  {"kind": "label", "key": 0, "text": "Channel Name"}\n]\n'),
    (["--json", "dump"], 0, re.compile(r'\{\n  "component": "zynvexau",\n.*', re.S)),
    # Short options bundled in one word.
    (["-kV"], 0, TOOL_VERSION),
    (["property", "-kh"], 0, HELP(r"Usage: vexa property .*", re.S)),
    (["-k", "-V"], 0, TOOL_VERSION),
    (["-kx"], 2, ""),
    (["--json"], 2, ""),
    # A JSON document on every run: [] when nothing matches, a miss as its
    # row with null.
    (["search", "--json", "zzz"], 1, "[]\n"),
    (["property", "--json", "0"], 1, '[\n  {"kind": "property", "attribute": 0, "text": null}\n]\n'),
    (["value", "--json", "Nope"], 1, '[\n  {"kind": "value", "attribute": null, "value": null, "text": "Nope"}\n]\n'),
    (["--json", "enum", "81"], 1, "[]\n"),
    (["--json", "enum", "0"], 1, "[]\n"),
    (["--json", "describe", "18"], 1, "[]\n"),
    (["--json", "describe", "4244", "1"], 1,
     '[\n  {"kind": "property", "attribute": 4244, "text": "CZynVordaAIChannel.VoltageUnits"},\n'
     '  {"kind": "type", "attribute": 4244, "text": "VordaAIVoltageUnits"},\n'
     '  {"kind": "value", "attribute": 4244, "value": 1, "text": null}\n]\n'),
    (["report", "--json", "--status", "-1", "--property", "0"], 1, '{"report": null}\n'),
    (["--json", "report", "--status", "-200077", "--property", "4244=10348"], 0,
     '{\n  "report": "Property: CZynVordaAIChannel.VoltageUnits\\nRequested Value: AIVoltageUnitsVolts\\n'
     'Status Code: -200077\\n"\n}\n'),
    # The whole document, and versions.
    (["dump", "extra"], 2, ""),
    (["version"], 0, VERSION),
    (["--version"], 0, TOOL_VERSION),
    (["-V"], 0, TOOL_VERSION),
    (["version", "1"], 2, ""),
    (["-V", "1"], 2, ""),
    (["version", "--json"], 0, re.compile(r'\{\n  "zynvexau": "1\.0\.0f0",\n  "zynvornu": "[^"]+",\n'
                                          r'  "zynquelmu": "[^"]+",\n  "zynkeshu": "[^"]+",\n  "ZYNPLIXU": "[^"]+"\n\}\n')),
    # Help.
    (["--help"], 0, HELP(r"Usage: vexa \[--json\] \[--with-keys\] \[--\] COMMAND \[ARGUMENTS\]\n.*", re.S)),
    (["-h"], 0, HELP(r"Usage: vexa \[--json\] \[--with-keys\] \[--\] COMMAND \[ARGUMENTS\]\n.*", re.S)),
    (["help"], 0, HELP(r"Usage: vexa \[--json\] \[--with-keys\] \[--\] COMMAND \[ARGUMENTS\]\n.*", re.S)),
    (["help", "report"], 0, HELP(r"Usage: vexa report \[--json\] --status CODE.*", re.S)),
    (["enum", "--help"], 0, HELP(r"Usage: vexa enum \[--json\] \[--with-keys\] ATTRIBUTE \[VALUE...\]\n.*", re.S)),
    (["help", "status"], 0, HELP(r"Usage: vexa status \[--json\] \[--with-keys\] CODE...\n.*", re.S)),
    (["value", "-h"], 0, HELP(r"Usage: vexa value .*", re.S)),
    (["search", "x", "--help"], 0, HELP(r"Usage: vexa search .*", re.S)),
    (["help", "list"], 0, HELP(r"Usage: vexa list .*", re.S)),
    (["report", "--status", "1", "-h"], 0, HELP(r"Usage: vexa report .*", re.S)),
    (["dump", "--help"], 0, HELP(r"Usage: vexa dump \[--json\]\n.*", re.S)),
    (["html", "--help"], 0, HELP(r"Usage: vexa html \[FILE\]\n.*", re.S)),
    (["help", "nosuch"], 2, ""),
    # Commands and options that do not exist.
    ([], 2, ""),
    ([""], 2, ""),
    (["Enum", "4244"], 2, ""),
    (["lookup"], 2, ""),
    (["--bogus"], 2, ""),
    (["-e"], 2, ""),
    (["enum", "--all"], 2, ""),
    (["dump", "--pretty"], 2, ""),
    # The page: one file at most, no JSON; a file that cannot be made.
    (["html", "a.html", "b.html"], 2, ""),
    (["html", ""], 2, ""),
    (["html", "--json"], 2, ""),
    (["html", "/nonexistent-folder/reference.html"], 4, ""),
    (["html", "-"], 0, re.compile(r"<!DOCTYPE html>\n.*</html>\n", re.S)),
    (["html", "--", "-"], 0, re.compile(r"<!DOCTYPE html>\n.*</html>\n", re.S)),
    (["enum"], 2, ""),
    (["describe"], 2, ""),
    (["describe", "1", "2", "3"], 2, ""),
    (["label"], 2, ""),
    (["attribute"], 2, ""),
]

# Arguments that are not signed 32-bit decimals, each tried in every
# numeric position.
NOT_NUMBERS = [
    "", " ", "\t", " 4244", "4244 ", "+4244", "--4244", "1094h", "4244.0", "4,244",
    "1e3", "2147483648", "-2147483649", "4294967296", "99999999999999999999", "9" * 5000,
    "0x", "-0x", "0x-1", "0x+1", "0x 1", "00x1", "0x1094h", "0xG", "x1094", "0b101", "0x80000000", "-0x80000001",
    "0xFFFFFFFF", "0x" + "0" * 5000 + "1G",
    b"\xd9\xa1", b"4244\xff", b"\xef\xbc\x94",  # Arabic-Indic one, a stray byte, a fullwidth four
]
# "-" alone is a key everywhere else: the lines of standard input.
CASES.append((["describe", "-"], 2, ""))
CASES.append((["enum", "-"], 2, ""))
NUMERIC_POSITIONS = [
    ["enum", None], ["enum", "4244", None], ["enum", "4244", "10348", None], ["property", None],
    ["property", "4244", None], ["label", None], ["fragment", None], ["describe", None], ["describe", "4244", None],
    ["report", "--status", None], ["report", "--status", "1", "--property", None],
]
for position in NUMERIC_POSITIONS:
    for bad in NOT_NUMBERS:
        words = [bad if word is None else word for word in position]
        # "--4244" after "--status" is taken as its value, and is not a number
        # either; as a positional argument it reads as an unknown option.
        CASES.append((words, 2, ""))


def run_case(prefix, case):
    words, status, expected = case[:3]
    given = case[3] if len(case) > 3 else None
    try:
        returncode, stdout, stderr = run(prefix, words, input=given, timeout=120)
    except subprocess.TimeoutExpired:
        return "timed out"
    problems = []
    if returncode != status:
        problems.append("exit status %d, expected %d" % (returncode, status))
    out = stdout.decode("latin-1")
    err = stderr.decode("latin-1")
    if isinstance(expected, str):
        if out != expected:
            problems.append("stdout %r, expected %r" % (out[:300], expected[:300]))
    elif not expected.fullmatch(out):
        problems.append("stdout %r does not match %r" % (out[:300], expected.pattern))
    if status == 0:
        if err:
            problems.append("stderr not empty: %r" % err[:300])
    else:
        lines = err.split("\n")
        if len(lines) != 2 or lines[1] != "" or not lines[0].startswith("vexa"):
            problems.append("stderr is not one line beginning with 'vexa': %r" % err[:300])
        elif len(lines[0]) > 200 or any(not (" " <= c <= "~") for c in lines[0]):
            problems.append("stderr line too long or not printable: %r" % lines[0][:300])
    return "; ".join(problems)


def check_readme_answer(checks, prefix, readme):
    """The README's first `scripts/vexa` command prints what the block after
    it shows."""
    blocks = scriptChecks.markdown_blocks(readme)
    found = [(index, line) for index, block in enumerate(blocks) for line in block if "scripts/vexa " in line]
    if not checks.check(found and found[0][0] + 1 < len(blocks), "%s shows no scripts/vexa command" % readme):
        return
    index, line = found[0]
    words = line.split("#")[0].split("scripts/vexa ", 1)[1].split()
    returncode, stdout, _ = run(prefix, words)
    answer = "".join(blocks[index + 1])
    checks.check(returncode == 0 and stdout.decode("latin-1") == answer,
                 "vexa %s prints %r, the README shows %r" % (" ".join(words), stdout[:300], answer[:300]))


def main():
    options = tool_options(("--readme", {"required": True}))
    prefix = options.prefix

    workers = min(8, os.cpu_count() or 1)
    with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        results = list(pool.map(lambda case: run_case(prefix, case), CASES))

    checks = Checks()
    check_readme_answer(checks, prefix, options.readme)
    for case, problem in zip(CASES, results):
        checks.check(not problem, "vexa %s: %s" % (show(case[0]), problem))

    # An answer that cannot be written is a failure, short or long (a long
    # one bypasses the stream buffer, so the final flush alone sees nothing).
    if not options.emulator and os.path.exists("/dev/full"):
        for words in (["enum", "4244", "10348"], ["dump"], ["html"]):
            with open("/dev/full", "wb") as full:
                done = subprocess.run(prefix + words, stdin=subprocess.DEVNULL, stdout=full,
                                      stderr=subprocess.PIPE, timeout=120)
            checks.check(done.returncode == 4 and done.stderr == b"vexa: could not write the answer\n",
                         "vexa %s > /dev/full: exit status %d, stderr %r" % (show(words), done.returncode,
                                                                           done.stderr[:200]))
    # A reader that goes away early is no error to report: the tool dies of
    # the broken pipe quietly, or exits 4 quietly where the signal is ignored
    # (and on Windows, which has no such signal).
    for ignore in ((True,) if options.emulator else (False, True)):
        program = prefix + ["list", "values"]
        if ignore and not options.emulator:
            program = ["sh", "-c", "trap '' PIPE; exec \"$@\"", "sh"] + program
        # A pipe whose reading end is already closed.
        read_end, write_end = os.pipe()
        os.close(read_end)
        try:
            done = subprocess.run(program, stdin=subprocess.DEVNULL, stdout=write_end, stderr=subprocess.PIPE,
                                  timeout=120)
        finally:
            os.close(write_end)
        expected = 4 if ignore else -13
        checks.check(done.returncode == expected and done.stderr == b"",
                     "vexa list values into a closed pipe (SIGPIPE %s): exit status %d, expected %d, stderr %r"
                     % ("ignored" if ignore else "default", done.returncode, expected, done.stderr[:200]))
    return checks.finish()


if __name__ == "__main__":
    sys.exit(main())
