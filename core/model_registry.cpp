// The registry of models. A model is its own files (its calculation and its ModelDef) and its
// line here; the order is the C library's numbering and the menus' order, the first the default.
#include <algorithm>
#include <iterator>

#include "core/model.h"
#include "core/tables_model.h"

namespace idcalc {

extern const ModelDef kAshraeModel;  // core/ashrae_model.cpp

namespace {

constinit const Model kRegistry[] = {Model(kTablesModel), Model(kAshraeModel)};

}  // namespace

constinit const Model Model::Tables(kTablesModel);
constinit const Model Model::Ashrae(kAshraeModel);

Model::Model() : def_(kRegistry[0].def_) {}

std::span<const Model> Models() {
  return kRegistry;
}

std::optional<Model> ModelByKey(std::string_view key) {
  for (const Model m : kRegistry)
    if (m.key() == key) return m;
  return std::nullopt;
}

std::optional<Model> ModelByNumber(int number) {
  if (number < 0 || number >= static_cast<int>(std::size(kRegistry))) return std::nullopt;
  return kRegistry[number];
}

int ModelNumber(Model m) {
  return static_cast<int>(std::find(std::begin(kRegistry), std::end(kRegistry), m) -
                          std::begin(kRegistry));
}

std::string ModelKeyList(std::string_view open, std::string_view close,
                         std::string_view beforeLast) {
  std::string list;
  for (std::size_t i = 0; i < std::size(kRegistry); ++i) {
    if (i > 0) list += i + 1 == std::size(kRegistry) ? beforeLast : std::string_view(", ");
    list += open;
    list += kRegistry[i].key();
    list += close;
  }
  return list;
}

}  // namespace idcalc
