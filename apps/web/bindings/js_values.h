// Plain JS values to and from the library's types, for every binding.
#pragma once

#include <emscripten/val.h>

#include <string>
#include <vector>

namespace tarnvik::web {

// Any JS value as its text, so that numbers may stand for texts; "" for
// undefined and null.
inline std::string Text(const emscripten::val& v) {
    if (v.isUndefined() || v.isNull()) return std::string();
    return emscripten::val::global("String")(v).as<std::string>();
}

// A field of an object that may itself be undefined or null.
inline emscripten::val FieldOf(const emscripten::val& object, const char* name) {
    if (object.isUndefined() || object.isNull()) return emscripten::val::undefined();
    return object[name];
}

// A whole number, or fallback where the value is no finite number.
inline int Integer(const emscripten::val& v, int fallback) {
    if (!v.isNumber()) return fallback;
    const double d = v.as<double>();
    return d >= -2147483648.0 && d <= 2147483647.0 ? static_cast<int>(d) : fallback;
}

inline emscripten::val Strings(const std::vector<std::string>& texts) {
    emscripten::val array = emscripten::val::array();
    for (std::size_t i = 0; i < texts.size(); ++i) array.set(i, texts[i]);
    return array;
}

}  // namespace tarnvik::web
