"""The status codes that the library and its host libraries set, as
`vexa status` gives them (tools/vexa/statusCodes.def, whose codes come from
the host headers): code, symbolic name, meaning with the libraries that set
it. The package's tests hold this copy to `vexa list statuses`."""

_ALL = "zynvexau zynvornu zynquelmu zynkeshu ZYNPLIXU"

STATUS_CODES = (
    (
        -50000,
        "kPlixStatusEmptyRange",
        f"a version check was given an empty range: its upper bound is below its lower bound ({_ALL})",
    ),
    (
        -50252,
        "kPlixStatusOlderThanAccepted",
        f"a version check failed: the library is older than the oldest version the caller accepts ({_ALL})",
    ),
    (
        -50253,
        "kPlixStatusNewerThanAccepted",
        f"a version check failed: the library is newer than the newest version the caller accepts ({_ALL})",
    ),
    (
        -50350,
        "kQuelmStatusOutOfMemory",
        "the string resource framework ran out of memory while building a text (zynquelmu)",
    ),
    (
        -50351,
        "kKeshStatusUnknownClass",
        "the object broker has no class registered under the name, or no record for the object (zynkeshu)",
    ),
    (
        -50352,
        "kPlixStatusOutOfMemory",
        "out of memory: the platform allocator, or appending an enumerated value name, got none (zynvexau ZYNPLIXU)",
    ),
)

# 0 is no library's code but what every status holds when all went well.
SUCCESS = (0, "success", "no error: the operation succeeded (every library)")
