// Switches the process locale for one test and restores it on every exit
// path, the way the window toolkit switches it from the environment; and
// what a test does where the decimal-comma locale is not installed.
#pragma once

#include <locale.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tarnvik::testing_support {

// Windows' C library names its locales its own way.
#ifdef _WIN32
inline constexpr const char* kDecimalCommaLocale = "German_Germany.1252";
#else
inline constexpr const char* kDecimalCommaLocale = "de_DE.UTF-8";
#endif

// Set by the test command, which makes the locale: there a missing locale
// is a broken set-up, and a test that needs it fails instead of skipping.
inline constexpr const char* kRequireLocalesVariable = "TARNVIK_REQUIRE_LOCALES";

inline bool LocalesRequired() {
    const char* value = std::getenv(kRequireLocalesVariable);
    return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

// Whether the locale can be had at all, without touching the process's.
// (Windows' C library has no newlocale; its own locale objects serve.)
inline bool LocaleInstalled(const char* name) {
#ifdef _WIN32
    const _locale_t l = _create_locale(LC_ALL, name);
    if (l == nullptr) return false;
    _free_locale(l);
#else
    const locale_t l = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
    if (l == static_cast<locale_t>(nullptr)) return false;
    freelocale(l);
#endif
    return true;
}

// Names the locale a test program's run is for (its decimal-comma run sets
// it beside LANG, which the window toolkit adopts).
inline constexpr const char* kTestLocaleVariable = "TARNVIK_TEST_LOCALE";

// For a test program whose run is for the locale kTestLocaleVariable
// names: false where that locale is missing and the locales are required,
// with the reason on stderr; a note there where it is missing otherwise,
// as the program then runs in the "C" locale.
inline bool TestLocaleUsable() {
    const char* name = std::getenv(kTestLocaleVariable);
    if (name == nullptr || *name == '\0' || LocaleInstalled(name)) return true;
    if (LocalesRequired()) {
        std::fprintf(stderr, "locale %s is not installed, but %s requires it\n", name,
                     kRequireLocalesVariable);
        return false;
    }
    std::fprintf(stderr, "note: locale %s is not installed; running in the \"C\" locale\n", name);
    return true;
}

class LocaleGuard {
  public:
    explicit LocaleGuard(const char* name) : name_(name), saved_(std::setlocale(LC_ALL, nullptr)) {
        ok_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~LocaleGuard() { std::setlocale(LC_ALL, saved_.c_str()); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;
    bool ok() const { return ok_; }
    const std::string& name() const { return name_; }

  private:
    std::string name_;
    std::string saved_;
    bool ok_ = false;
};

}  // namespace tarnvik::testing_support

// In a GoogleTest test: ends it where the guard could not switch the
// locale, as skipped, or as failed where the locales are required. A macro,
// as only the test's own body can return from it.
#define TARNVIK_SKIP_WITHOUT_LOCALE(guard)                                                   \
    do {                                                                                     \
        if ((guard).ok()) break;                                                             \
        if (::tarnvik::testing_support::LocalesRequired())                                   \
            FAIL() << "locale " << (guard).name() << " is not installed, but "               \
                   << ::tarnvik::testing_support::kRequireLocalesVariable << " requires it"; \
        GTEST_SKIP() << "locale " << (guard).name()                                          \
                     << " is not installed (localedef -i de_DE -f UTF-8 de_DE.UTF-8)";       \
    } while (false)
