#pragma once
// Image sizes in world units (100 SVG or PNG pixels per unit), read once from the file
// and cached. Works without a display, so bounds are the same in headless runs. Reading
// the size also checks the file against AssetLimits: a file that fails is given a reason
// ("not an SVG picture (no <svg> tag)") and a size of (0, 0).
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/math.hpp"

namespace fb {

/// What the header of a picture says: its own size in pixels, or why it is no picture.
struct ImageHeader {
  Vec2 pixels{0, 0};
  std::string problem;  // empty when the picture may be decoded
  bool ok() const { return problem.empty(); }
};

/// A blank between XML names and attributes: space, tab, newline or carriage return.
inline bool isXmlBlank(char c) {
  return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

/// The size the root <svg> element of text declares (width and height, else the viewBox).
ImageHeader sniffSvg(std::string_view text);
/// Where the root <svg> element's start tag lies in SVG text and the viewBox it gives.
struct SvgRoot {
  size_t begin = 0, end = 0;                    // text[begin] is its '<', text[end] its '>'
  std::optional<std::array<float, 4>> viewBox;  // x, y, width, height in the picture's own units
};
/// The root <svg> element of text (as sniffSvg finds it); nullopt when there is none.
std::optional<SvgRoot> svgRoot(std::string_view text);
/// The size in the IHDR chunk of PNG bytes (only the first 24 bytes are looked at).
ImageHeader sniffPng(std::string_view bytes);
/// The bytes of an image file, or nullopt with problem set: unreadable, empty or larger
/// than AssetLimits::kMaxImageFileBytes (refused before it is read).
std::optional<std::string> readImageFile(const std::filesystem::path& path, std::string& problem);
/// Reads and sniffs the file by its extension (.png, else SVG).
ImageHeader readImageHeader(const std::filesystem::path& path);
/// How messages name an image's file: "art/flow/menu_bg.svg".
std::string imageFileName(const Image& image, const std::filesystem::path& path);

/// The header of the image found through Assets, cached per image; a problem when there is
/// no such file.
ImageHeader imageHeader(const Image& image);
/// Sets what imageHeader gives a picture made at run time (RuntimeImages): its size in
/// pixels, or, with (0, 0), "no image" once it is gone.
void setRuntimeImageHeader(const Image& image, Vec2 pixels);
/// Logs why each named image cannot be drawn (file and reason), once per file in a run;
/// a scene that is entered reports its images this way and goes on without them.
void reportImageProblems(const std::vector<std::string>& names);
/// Size of the image in world units; (0, 0) for an empty or unreadable image.
Vec2 imageWorldSize(const Image& image);
/// Size of the image file in its own pixels (SVG px or PNG pixels); (0, 0) when unreadable.
Vec2 imagePixelSize(const Image& image);

}  // namespace fb
