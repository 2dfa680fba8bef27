// Writing XML, SVG and HTML by hand, for the range charts and the sizing
// sheet: any text escaped so the document stays well-formed, elements and
// attributes, and the short number texts of SVG coordinates.
#pragma once

#include <string>
#include <string_view>

namespace tarnvik::sizing {

// Text for XML and HTML content and attribute values: markup characters
// as entities, control characters and bytes that are not UTF-8 as U+FFFD,
// so any user text leaves the document well-formed.
std::string EscapeMarkup(std::string_view text);

// name="value", the value escaped.
std::string Attribute(std::string_view name, std::string_view value);

// A coordinate or length in px with at most one decimal, a tenth of a
// pixel being plenty: "12", "7.4"; never "-0".
std::string CoordinateText(double value);

// x="" y="" width="" height=""; a negative size is drawn as 0.
std::string RectAttributes(double x, double y, double width, double height);
// x1="" y1="" x2="" y2="".
std::string LineAttributes(double x1, double y1, double x2, double y2);
// x="" y="": where a text starts.
std::string PositionAttributes(double x, double y);

// A document written element by element. Attributes are passed written
// out (see Attribute); element texts are escaped here.
class MarkupWriter {
  public:
    // <tag attributes>
    void Open(std::string_view tag, std::string_view attributes);
    // </tag> and a line break.
    void Close(std::string_view tag);
    // <tag attributes/> and a line break.
    void Empty(std::string_view tag, std::string_view attributes);
    // <tag attributes>text</tag> and a line break.
    void Element(std::string_view tag, std::string_view attributes, std::string_view text);
    // Markup as it stands: a declaration, a line break.
    void Raw(std::string_view markup) { out_ += markup; }
    std::string Take() { return std::move(out_); }

  private:
    std::string out_;
};

}  // namespace tarnvik::sizing
