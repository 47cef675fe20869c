// Templates: object trees kept for the whole process and copied on demand. JSON trees are built in;
// other folders register further sources by file extension.
#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

std::string Extension(std::string ext) {
  ext = Lower(ext);
  return ext.starts_with('.') ? ext : "." + ext;
}

class JsonTemplate final : public Template {
 public:
  JsonTemplate(std::string path, std::string name, Props root)
      : Template(std::move(path), std::move(name)), root_(std::move(root)) {}

  Ref<Object> Instantiate(Ref<Object> parent) const override;

 private:
  Props root_;
};

struct Templates {
  std::vector<std::pair<std::string, TemplateSource>> sources;  // extension, in registration order
  std::map<std::string, std::unique_ptr<Template>> loaded;      // by real file
  std::map<std::string, Template*> by_request;                  // by lower-case path; null: missing
  std::vector<const Template*> building;                        // to stop a template containing itself
};

std::unique_ptr<Template> LoadJson(const std::string& resource_path, const std::string& name) {
  return std::make_unique<JsonTemplate>(resource_path, name, Props::Load(resource_path));
}

// Never freed: templates are entities, and the table of entities may be gone at exit.
Templates& T() {
  static auto* t = new Templates{{{".json", LoadJson}}, {}, {}};
  return *t;
}

// The resource path to try for a source: the path as given when it already ends in the extension.
std::string Candidate(std::string_view path, const std::string& ext) {
  std::string p(path);
  return Lower(p).ends_with(ext) ? p : p + ext;
}

// "Prefab/desk" and "prefab/Desk.json" name one file, so they share one template.
Template* FindSource(std::string_view path) {
  auto sources = T().sources;  // a source may register another
  for (auto& [ext, source] : sources) {
    std::string candidate = Candidate(path, ext);
    auto file = resources::Resolve(candidate);
    if (!file) continue;
    auto& slot = T().loaded[file->string()];
    if (slot) return slot.get();
    std::string name = file->stem().string();  // the file's own case: copies are found by it
    Guard(fmt::format("template {}", candidate), [&] { slot = source(candidate, name); });
    return slot.get();
  }
  resources::ReportMissing(fmt::format("template {}", path));
  return nullptr;
}

Ref<Object> JsonTemplate::Instantiate(Ref<Object> parent) const {
  auto& building = T().building;
  if (std::find(building.begin(), building.end(), this) != building.end()) {
    Guard(path(), [&] { throw ContentError(fmt::format("{}: the template contains itself", path())); });
    return {};
  }
  building.push_back(this);
  Ref<Object> o = BuildObject(root_, parent);
  building.pop_back();
  // Named for the template, whatever its root is called, so code finds copies by the template's name.
  if (o) o->set_name(name() + std::string(kCloneSuffix));
  return o;
}

}  // namespace

void RegisterTemplateSource(std::string extension, TemplateSource source) {
  auto& sources = T().sources;
  std::string ext = Extension(std::move(extension));
  std::erase_if(sources, [&](const auto& s) { return s.first == ext; });
  sources.emplace_back(ext, std::move(source));
}

Ref<Template> LoadTemplate(std::string_view path) {
  auto& by_request = T().by_request;
  std::string key = Lower(path);
  auto it = by_request.find(key);
  if (it == by_request.end()) it = by_request.emplace(key, FindSource(path)).first;
  return Ref<Template>(it->second);
}

Ref<Object> Instantiate(std::string_view template_path, Ref<Object> parent) {
  Ref<Template> t = LoadTemplate(template_path);
  return t ? t->Instantiate(parent) : Ref<Object>();
}

size_t LoadedTemplateCount() { return T().loaded.size(); }

}  // namespace engine
