// The version of the effect interface that the library speaks with its hosts.
#pragma once

constexpr int DSPDLL_INTERFACE_MAJOR = 3;
constexpr int DSPDLL_INTERFACE_MINOR = 22;
