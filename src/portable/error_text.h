// Why an operation of the operating system failed, in English words that
// are the same on every platform and in every locale: the C library's
// strerror speaks the process locale, and Windows' C library has other
// words than glibc for the same fault.
#pragma once

#include <string>

namespace tarnvik::portable {

// The text of an errno value, in glibc's words ("No such file or
// directory"); "Unknown error N" for a value without one.
std::string ErrorText(int errorNumber);

}  // namespace tarnvik::portable
