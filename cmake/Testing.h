// Precompiled for tests, after System.h.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
