// Precompiled header of the test executables: the library's, GoogleTest and GoogleMock.
#pragma once

#include "pch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
