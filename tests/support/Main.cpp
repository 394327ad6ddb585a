/*
 * Runs all the tests, then ends the kept threads before returning.
 */
#include <gmock/gmock.h>

#include "engine/core/KeptThreads.h"

int main(int count, char** arguments) {
    testing::InitGoogleMock(&count, arguments);
    const int status = RUN_ALL_TESTS();
    Engine::KeptThreads::EndAll();
    return status;
}
