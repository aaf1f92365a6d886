// The interface-version word that RIFF headers carry: interface minor and major, then the two
// numbers of the module version string.
#pragma once

#include <cstdint>

std::uint32_t InterfaceVersionWord();
