// Test programs with the device fixture check the marks of every device they
// make: a draw whose partly applied state leaves GL other than applying all of
// it would (a state set without marking what reads it) fails the test that drew.
#include <gtest/gtest.h>

#include "platform/d3d8/D3D8Hooks.h"

namespace {

void Fail(const char* message) { ADD_FAILURE() << message; }

[[maybe_unused]] const bool checking = (Platform::SetD3DStateCheck(Fail), true);

}  // namespace
