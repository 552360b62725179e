#include <windows.h>

#include <gtest/gtest.h>
#include <objbase.h>

#include <cstdio>
#include <string_view>

namespace {

/// Ends the process when one test takes too long, so that the log names the test that hangs.
class Watchdog : public testing::EmptyTestEventListener {
    static constexpr DWORD kLimitMs = 120'000;
    static constexpr DWORD kLongRunLimitMs = 20 * 60'000;

    void OnTestStart(const testing::TestInfo& test) override {
        const DWORD limit =
            std::string_view(test.name()).starts_with("DISABLED_") ? kLongRunLimitMs : kLimitMs;
        CreateTimerQueueTimer(&m_timer, nullptr, Expire, nullptr, limit, 0, WT_EXECUTEINTIMERTHREAD);
    }

    void OnTestEnd(const testing::TestInfo&) override { DeleteTimerQueueTimer(nullptr, m_timer, nullptr); }

    static void CALLBACK Expire(void*, BOOLEAN) {
        std::fputs("The test timed out.\n", stderr);
        TerminateProcess(GetCurrentProcess(), 1);
    }

    HANDLE m_timer = nullptr;
};

/// Reports a crash as a failure, which names the case that the test was at.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* crash) {
    ADD_FAILURE() << "Exception " << std::hex << crash->ExceptionRecord->ExceptionCode << " at "
                  << crash->ExceptionRecord->ExceptionAddress;
    return TerminateProcess(GetCurrentProcess(), 1);
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
    SetUnhandledExceptionFilter(ReportCrash);
    CoInitialize(nullptr);
    return RUN_ALL_TESTS();
}
