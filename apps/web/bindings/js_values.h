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

// A JS array of convert(item) for each item, in their order: the one
// shape of every list the bindings hand out.
template <typename Items, typename Convert>
emscripten::val ArrayOf(const Items& items, Convert convert) {
    emscripten::val array = emscripten::val::array();
    std::size_t i = 0;
    for (const auto& item : items) array.set(i++, convert(item));
    return array;
}

inline emscripten::val Strings(const std::vector<std::string>& texts) {
    return ArrayOf(texts, [](const std::string& text) { return text; });
}

}  // namespace tarnvik::web
