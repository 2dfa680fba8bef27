// Error texts are the library's own: the same words on every platform and
// in every locale, where strerror would follow the process locale and
// Windows' C library has words of its own.
#include "portable/error_text.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "../locale_guard.h"

namespace tarnvik::portable {
namespace {

TEST(ErrorText, SpeaksGlibcsWordsOnEveryPlatform) {
    EXPECT_EQ(ErrorText(ENOENT), "No such file or directory");
    EXPECT_EQ(ErrorText(EISDIR), "Is a directory");
    EXPECT_EQ(ErrorText(EBADF), "Bad file descriptor");
    EXPECT_EQ(ErrorText(ENOSPC), "No space left on device");
    EXPECT_EQ(ErrorText(EACCES), "Permission denied");
}

TEST(ErrorText, AnUnknownNumberIsNamed) {
    EXPECT_EQ(ErrorText(-7), "Unknown error -7");
}

TEST(ErrorText, TheLocaleChangesNothing) {
    testing_support::LocaleGuard guard(testing_support::kDecimalCommaLocale);
    if (!guard.ok()) GTEST_SKIP() << "no decimal-comma locale is installed";
    EXPECT_EQ(ErrorText(ENOENT), "No such file or directory");
}

}  // namespace
}  // namespace tarnvik::portable
