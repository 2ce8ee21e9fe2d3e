#include "app/text_check.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/transform.hpp"
#include "platform/input/button.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_label.hpp"
#include "platform/sdl/text_measure.hpp"
#include "platform/text/language.hpp"
#include "platform/text/text_fit.hpp"
#include "platform/text/translations.hpp"

namespace fb {
namespace {

// Counted texts are measured with a count this wide ("best 8888"): the game's scores,
// stages and prices stay under ten thousand.
constexpr int kWidestCount = 8888;

struct Tables {
  TextTable english;                 // the template's msgids, each to itself
  std::vector<TextTable> languages;  // by index of Languages::all(); English's empty
};

std::string quoted(const std::string& text) {
  return "\"" + text + "\"";
}

std::string fixed2(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

Tables readTables(std::vector<std::string>& out) {
  Tables t;
  std::string error;
  if (auto pot = Translations::loadFile(Translations::kTemplateFile, error, /*keepUntranslated=*/true)) {
    for (const auto& [id, str] : *pot) t.english.emplace(id, id);
  } else {
    out.push_back(error);
  }
  for (const Language& language : Languages::all()) {
    TextTable table;
    if (&language != &Languages::all()[Languages::kEnglish]) {
      if (auto loaded = Translations::load(language, error)) {
        table = std::move(*loaded);
      } else {
        out.push_back(error);
      }
      for (const auto& [id, same] : t.english) {
        if (!table.count(id)) {
          out.push_back(std::string("lang/") + language.code + ".po: no translation of " + quoted(id));
        }
      }
    }
    t.languages.push_back(std::move(table));
  }
  return t;
}

// A text made of digits only (a counter's start) is the same in every language.
bool needsTable(const std::string& text) {
  return text.find_first_not_of("0123456789 ") != std::string::npos;
}

// The texts a component puts into its labels: a `text` field (the blender's switch hint)
// or the `text` of each entry of a `steps` list (a title that follows its scene), beside a
// `labels` list of object paths.
std::vector<std::string> textsOf(const nlohmann::json& fields) {
  std::vector<std::string> out;
  if (const auto text = fields.find("text"); text != fields.end() && text->is_string()) out.push_back(*text);
  if (const auto steps = fields.find("steps"); steps != fields.end() && steps->is_array()) {
    for (const auto& step : *steps) {
      if (step.is_object() && step.contains("text") && step["text"].is_string()) out.push_back(step["text"]);
    }
  }
  return out;
}

std::map<std::string, std::vector<std::string>> textsPutIn(const std::vector<ObjectDesc>& list) {
  std::map<std::string, std::vector<std::string>> out;
  for (const auto& d : list) {
    for (const auto& c : d.components) {
      const auto labels = c.fields.find("labels");
      if (labels == c.fields.end() || !labels->is_array()) continue;
      const std::vector<std::string> texts = textsOf(c.fields);
      for (const auto& path : *labels) {
        if (path.is_string())
          out[path.get<std::string>()].insert(out[path.get<std::string>()].end(), texts.begin(), texts.end());
      }
    }
    for (auto& [path, texts] : textsPutIn(d.children)) {
      out[path].insert(out[path].end(), texts.begin(), texts.end());
    }
  }
  return out;
}

// A label as drawn at its rest pose, for the neighbour check.
struct Placed {
  const ObjectDesc* desc;
  const TextLabel* label;
  Pose pose;
  const Object* object;
  std::vector<std::string> texts;  // every English text the label may show
};

// A pressable control drawn in the 9:16 view when its scene starts (not one parked beside
// it, waiting to slide in).
struct Control {
  const Object* object;
  Bounds bounds;
};

bool related(const Object& a, const Object& b) {
  return a.isWithin(b) || b.isWithin(a);
}

// The world box a text of natural width (label units) is drawn in, shrunk to fit.
Bounds drawnBox(const Placed& p, float natural) {
  const float scale = TextFit::scale(natural, p.label->boxWidth());
  const float w = natural * scale * std::fabs(p.pose.scale.x);
  // The raster of a line is about 1.2 letter sizes high; letters fill its middle.
  const float h = p.label->size * scale * std::fabs(p.pose.scale.y);
  float left = p.pose.position.x - w / 2;
  if (p.label->align == TextLabel::Align::Left) left = p.pose.position.x;
  if (p.label->align == TextLabel::Align::Right) left = p.pose.position.x - w;
  return {{left, p.pose.position.y - h / 2, 0}, {left + w, p.pose.position.y + h / 2, 0}};
}

bool overlap(const Bounds& a, const Bounds& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y && a.max.x > a.min.x &&
         b.max.x > b.min.x;
}

class LabelChecker {
 public:
  LabelChecker(const Tables& tables, TextMeasure& measure, std::vector<std::string>& out)
      : tables_(tables), measure_(measure), out_(out) {}

  /// Reports each pair of the scene's labels whose texts run into each other in some
  /// language although they do not in English (labels that overlap by design, a shadow
  /// under its text or panels shown one at a time, overlap in English too).
  void neighbours(const std::vector<Placed>& labels) {
    for (size_t language = 1; language < Languages::all().size(); ++language) {
      for (size_t i = 0; i < labels.size(); ++i) {
        for (size_t j = i + 1; j < labels.size(); ++j) {
          const Placed& a = labels[i];
          const Placed& b = labels[j];
          if (a.label->value == b.label->value) continue;
          const auto a0 = box(a, 0), b0 = box(b, 0), aL = box(a, language), bL = box(b, language);
          if (!a0 || !b0 || !aL || !bL || overlap(*a0, *b0) || !overlap(*aL, *bL)) continue;
          out_.push_back(a.desc->file + ": " + a.desc->path + ": text (" + Languages::all()[language].code +
                         "): " + quoted(shown(*a.label, a.label->value, language)) + " runs into " + b.desc->path +
                         " " + quoted(shown(*b.label, b.label->value, language)));
        }
      }
    }
  }

  /// Reports each label shown when its scene starts whose text, in some language, runs
  /// into a control that is neither its own nor under it (a title over the pause corner):
  /// the control would cover it, or it the control.
  void controls(const std::vector<Placed>& labels, const std::vector<Control>& controls) {
    for (const Placed& l : labels) {
      if (!l.object->activeInHierarchy() || l.label->color.a <= 0) continue;
      for (const Control& c : controls) {
        if (related(*l.object, *c.object)) continue;
        if (const auto hit = firstRunningInto(l, c.bounds)) {
          out_.push_back(l.desc->file + ": " + l.desc->path + ": text (" + Languages::all()[hit->second].code +
                         "): " + quoted(shown(*l.label, hit->first, hit->second)) + " runs into the control " +
                         c.object->path());
        }
      }
    }
  }

  void check(const ObjectDesc& d, const TextLabel& label, const std::vector<std::string>& texts, bool road) {
    for (const auto& english : texts) {
      if (road && needsTable(english) && !tables_.english.count(english)) {
        out_.push_back(d.file + ": " + d.path + ": text: " + quoted(english) + " is in no language table (" +
                       Translations::kTemplateFile + ")");
      }
      for (size_t i = 0; i < Languages::all().size(); ++i) fits(d, label, english, i);
    }
  }

 private:
  // The text as the player reads it in the language; counted texts with a wide count.
  std::string shown(const TextLabel& label, const std::string& english, size_t language) const {
    const auto it = tables_.languages[language].find(english);
    const std::string& text = it == tables_.languages[language].end() ? english : it->second;
    return Translations::withNumber(text, english.find("{n}") == std::string::npos ? label.number : kWidestCount);
  }

  // Label units; negative when the font cannot be opened.
  float naturalWidth(const TextLabel& label, const std::string& english, size_t language) {
    std::string problem;
    const float perSize =
        measure_.widthPerSize(shown(label, english, language), Languages::all()[language].fontFile, problem);
    return perSize < 0 ? perSize : label.naturalWidth(perSize);
  }

  // The first text and language in which the label runs into the box.
  std::optional<std::pair<std::string, size_t>> firstRunningInto(const Placed& p, const Bounds& b) {
    for (const std::string& english : p.texts) {
      for (size_t language = 0; language < Languages::all().size(); ++language) {
        const float natural = naturalWidth(*p.label, english, language);
        if (natural >= 0 && overlap(drawnBox(p, natural), b)) return std::make_pair(english, language);
      }
    }
    return std::nullopt;
  }

  // Nullopt when the language's font cannot be opened (the asset check names it).
  std::optional<Bounds> box(const Placed& p, size_t language) {
    const float natural = naturalWidth(*p.label, p.label->value, language);
    if (natural < 0) return std::nullopt;
    return drawnBox(p, natural);
  }

  void fits(const ObjectDesc& d, const TextLabel& label, const std::string& english, size_t language) {
    const Language& lang = Languages::all()[language];
    const float natural = naturalWidth(label, english, language);
    const std::string shown = this->shown(label, english, language);
    if (natural < 0) return;  // the asset check names the font
    if (TextFit::overflows(natural, label.boxWidth())) {
      out_.push_back(d.file + ": " + d.path + ": text (" + lang.code + "): " + quoted(shown) + " is " +
                     fixed2(natural * TextFit::kFloor) + " wide at its smallest, its box " + fixed2(label.boxWidth()) +
                     " (give it a wider width or a shorter text)");
    }
  }

  const Tables& tables_;
  TextMeasure& measure_;
  std::vector<std::string>& out_;
};

void checkTree(const std::vector<ObjectDesc>& list, const Scene& scene,
               const std::map<std::string, std::vector<std::string>>& putIn, bool road, LabelChecker& checker,
               std::vector<Placed>& placed, std::vector<Control>& controls) {
  for (const auto& d : list) {
    const Object* o = scene.findPath(d.path);
    if (const TextLabel* label = o ? o->get<TextLabel>() : nullptr) {
      std::vector<std::string> texts{label->value};
      texts.insert(texts.end(), label->also.begin(), label->also.end());
      if (auto it = putIn.find(d.path); it != putIn.end())
        texts.insert(texts.end(), it->second.begin(), it->second.end());
      checker.check(d, *label, texts, road);
      placed.push_back({&d, label, o->worldPose(), o, std::move(texts)});
    }
    const SpriteRenderer* sprite = o ? o->get<SpriteRenderer>() : nullptr;
    if (sprite && o->get<Button>() && o->activeInHierarchy() && Camera::holdsInView(sprite->bounds(), 0))
      controls.push_back({o, sprite->bounds()});
    checkTree(d.children, scene, putIn, road, checker, placed, controls);
  }
}

// Every text of every table in its language's font, the template's in English's.
void checkGlyphs(const Tables& tables, TextMeasure& measure, std::vector<std::string>& out) {
  for (size_t i = 0; i < Languages::all().size(); ++i) {
    const Language& lang = Languages::all()[i];
    const TextTable& table = i == Languages::kEnglish ? tables.english : tables.languages[i];
    const std::string file =
        i == Languages::kEnglish ? Translations::kTemplateFile : std::string("lang/") + lang.code + ".po";
    for (const auto& [id, text] : table) {
      const auto missing = measure.missingGlyphs(text, lang.fontFile);
      if (missing.empty()) continue;
      std::string names;
      for (char32_t c : missing) names += (names.empty() ? "" : ", ") + TextMeasure::name(c);
      out.push_back(file + ": " + quoted(text) + ": " + lang.fontFile + " has no glyph for " + names);
    }
  }
}

}  // namespace

std::vector<std::string> textProblems(const std::vector<LoadResult>& scenes) {
  std::vector<std::string> out;
  const Tables tables = readTables(out);
  TextMeasure measure;
  checkGlyphs(tables, measure, out);
  LabelChecker checker(tables, measure, out);
  for (const LoadResult& result : scenes) {
    if (!result.ok()) continue;
    const std::unique_ptr<Scene> scene = buildScene(result);
    std::vector<Placed> placed;
    std::vector<Control> controls;
    checkTree(result.roots, *scene, textsPutIn(result.roots), result.buildIndex >= 0, checker, placed, controls);
    checker.neighbours(placed);
    checker.controls(placed, controls);
  }
  // A label of a shared prefab is met once per scene that includes it: say it once.
  std::set<std::string> seen;
  std::erase_if(out, [&](const std::string& line) { return !seen.insert(line).second; });
  return out;
}

}  // namespace fb
