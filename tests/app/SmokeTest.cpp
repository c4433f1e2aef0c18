/*
 * Checks that repeated GetInstance calls return the same application object.
 */
#include <gtest/gtest.h>
#include "app/OrvaneApp.h"

TEST(OrvaneAppTest, SingleInstance)
{
    EXPECT_EQ(OrvaneApp::GetInstance(), OrvaneApp::GetInstance());
}
