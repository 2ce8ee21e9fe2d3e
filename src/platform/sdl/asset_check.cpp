/*
 * Loads pictures, sounds and fonts through SDL and turns a failure into a line with the file and
 * the reason. problems gathers the distinct names from the scenes and languages and gives each to
 * its check, while loadImage, the two decoders and openFont also return what they made, ready for
 * drawing. Headers and signatures are tested before decoding, so a damaged file can get a more
 * exact reason than the library's own.
 */
#include "platform/sdl/asset_check.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/audio/wav_info.hpp"
#include "platform/core/assets.hpp"
#include "platform/core/image_info.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/sdl/sdl_libraries.hpp"
#include "platform/text/language.hpp"

namespace fb {
namespace {

// The check rasterizes SVGs no larger than this on a side: parsing is what finds a broken
// file, and a smaller raster keeps --check-content fast.
constexpr int kCheckSide = 64;

struct RwClose {
  void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RwPtr = std::unique_ptr<SDL_RWops, RwClose>;

// The stream reads the caller's bytes in place, without a copy, so they must outlive it. SDL gives
// null for zero bytes, which the decoders pass on as a failed decode.
RwPtr memoryOf(std::string_view bytes) {
  return RwPtr(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
}

std::string sdlError(const char* fallback) {
  // SDL keeps its last message until it is replaced or cleared, so callers clear it before
  // decoding; otherwise an older failure could be reported here.
  const char* e = SDL_GetError();
  return e && *e ? e : fallback;
}

// The check's raster of a picture of px pixels: its own size, shrunk to fit kCheckSide.
SDL_Point checkRaster(Vec2 px) {
  // Capping the scale at 1 keeps small pictures at their own size. A 1080 by 1920 picture scales
  // by 64/1920 to 36 by 64. For 1000 by 2 the short side rounds to 0 and is raised to 1 pixel.
  const float scale = std::min(1.0f, static_cast<float>(kCheckSide) / std::max(px.x, px.y));
  return {std::max(1, static_cast<int>(std::lround(px.x * scale))),
          std::max(1, static_cast<int>(std::lround(px.y * scale)))};
}

// What the first bytes of the font file say, before FreeType's one generic message.
std::string fontFileProblem(const std::filesystem::path& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return "cannot be read (" + ec.message() + ")";
  if (size == 0) return "empty file";
  char tag[4] = {};
  std::ifstream in(path, std::ios::binary);
  if (!in.read(tag, 4)) return "cut off (" + std::to_string(size) + " bytes)";
  const std::string_view signature(tag, 4);
  // The explicit length 4 is needed because the first signature starts with a zero byte, which
  // would end an ordinary literal at once.
  for (std::string_view known : {std::string_view("\0\1\0\0", 4), std::string_view("true"), std::string_view("OTTO"),
                                 std::string_view("ttcf")}) {
    if (signature == known) return "";
  }
  return "not a TrueType or OpenType font (no font signature)";
}

}  // namespace

SurfacePtr AssetCheck::decodeSvg(std::string_view text, int width, int height, std::string& problem) {
  SdlLibraries::ensureImage();
  SDL_ClearError();
  RwPtr rw = memoryOf(text);
  SurfacePtr s(rw ? IMG_LoadSizedSVG_RW(rw.get(), width, height) : nullptr);
  if (!s) problem = "cannot be decoded (" + sdlError("no picture in the SVG") + ")";
  return s;
}

SurfacePtr AssetCheck::decodePng(std::string_view bytes, std::string& problem) {
  SdlLibraries::ensureImage();
  SDL_ClearError();
  RwPtr rw = memoryOf(bytes);
  SurfacePtr loaded(rw ? IMG_LoadPNG_RW(rw.get()) : nullptr);
  // Whatever pixel format the file used, callers get ARGB8888. The surface first loaded is freed
  // on return, and a failure of either step leaves converted null.
  SurfacePtr converted(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
  if (!converted) problem = "cannot be decoded (" + sdlError("not a PNG picture") + ")";
  return converted;
}

std::optional<ImageSource> AssetCheck::loadImage(const Image& image, std::string& problem) {
  const auto path = Assets::get().image(image.path());
  if (!path) {
    problem = "art/" + image.path() + ": no such picture";
    return std::nullopt;
  }
  std::string why;
  std::optional<std::string> bytes = readImageFile(*path, why);
  const bool png = path->extension() == ".png";
  ImageSource source;
  source.file = imageFileName(image, *path);
  if (bytes) {
    const ImageHeader header = png ? sniffPng(*bytes) : sniffSvg(*bytes);
    why = header.problem;
    source.pixels = header.pixels;
  }
  // why carries the first failure through the steps: it is empty here only if reading and the
  // header test both passed, so a PNG is decoded only then. An SVG is kept as text, and faults
  // beyond its header show up later in decodeSvg.
  if (why.empty() && png) source.png = decodePng(*bytes, why);
  if (!why.empty()) {
    problem = source.file + ": " + why;
    return std::nullopt;
  }
  if (!png) source.svg = std::move(*bytes);
  return source;
}

std::string AssetCheck::imageProblem(const Image& image) {
  std::string problem;
  const std::optional<ImageSource> source = loadImage(image, problem);
  // loadImage has already decoded a PNG, so problem is still empty for one that worked. Only an
  // SVG needs the trial raster below.
  if (!source || source->png) return problem;
  const SDL_Point size = checkRaster(source->pixels);
  if (decodeSvg(source->svg, size.x, size.y, problem)) return "";
  return source->file + ": " + problem;
}

std::string AssetCheck::clipProblem(const Clip& clip) {
  const auto path = Assets::get().clip(clip.path());
  const std::string name = "sounds/" + clip.path() + ".wav";
  if (!path) return name + ": no such sound";
  if (WavInfo::seconds(*path) <= 0) return name + ": not a PCM WAV sound";
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  SDL_ClearError();
  if (!SDL_LoadWAV(path->string().c_str(), &format, &samples, &length)) {
    return name + ": cannot be decoded (" + sdlError("not a WAV sound") + ")";
  }
  // Only the success of decoding matters here, so the sample buffer SDL allocated is released at
  // once.
  SDL_FreeWAV(samples);
  return "";
}

// The caller owns the returned font and must close it with TTF_CloseFont, as problems does.
TTF_Font* AssetCheck::openFont(int pixelSize, std::string& problem, const char* file) {
  if (!SdlLibraries::ensureText()) {
    problem = std::string(file) + ": the font library cannot start (" + sdlError("SDL_ttf") + ")";
    return nullptr;
  }
  const auto path = Assets::get().file(file);
  if (!path) {
    problem = std::string(file) + ": no such font";
    return nullptr;
  }
  if (const std::string why = fontFileProblem(*path); !why.empty()) {
    problem = std::string(file) + ": " + why;
    return nullptr;
  }
  SDL_ClearError();
  TTF_Font* font = TTF_OpenFont(path->string().c_str(), pixelSize);
  if (!font) {
    problem = std::string(file) + ": cut off or damaged (" + sdlError("cannot be opened") + ")";
    return nullptr;
  }
  // A cut-off font may open and still fail on its first glyph.
  SurfacePtr glyph(TTF_RenderUTF8_Blended(font, "Ag", SDL_Color{255, 255, 255, 255}));
  if (!glyph) {
    problem = std::string(file) + ": its glyphs cannot be drawn (" + sdlError("a broken font") + ")";
    // The caller receives null and could not close the font itself.
    TTF_CloseFont(font);
    return nullptr;
  }
  return font;
}

std::vector<std::string> AssetCheck::problems(const std::vector<LoadResult>& scenes) {
  // Sets merge names shared by several scenes, so each file is decoded once, and their sorted
  // order keeps the report the same from run to run.
  std::set<std::string> images, clips;
  for (const LoadResult& r : scenes) {
    images.insert(r.images.begin(), r.images.end());
    clips.insert(r.clips.begin(), r.clips.end());
  }
  std::vector<std::string> out;
  for (const auto& name : images) {
    if (auto why = imageProblem(Image(name)); !why.empty()) out.push_back(why);
  }
  for (const auto& name : clips) {
    if (auto why = clipProblem(Clip(name)); !why.empty()) out.push_back(why);
  }
  std::set<std::string> fonts;
  // Languages may share a font file; the set opens it once.
  for (const Language& language : Languages::all()) fonts.insert(language.fontFile);
  for (const auto& file : fonts) {
    std::string why;
    if (TTF_Font* font = openFont(32, why, file.c_str())) {
      TTF_CloseFont(font);
    } else {
      out.push_back(why);
    }
  }
  return out;
}

}  // namespace fb
