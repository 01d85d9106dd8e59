/*
 * Keeps a power-up's sprite in step with its type by swapping the kind word inside the art's file
 * names. ShowBuffKind takes the model's current texture path, has RenameBuffArt build the new one
 * with BuffKindName, and reloads only when the result differs.
 */
#include "gameplay/BuffArt.h"

#include "graphics/Model.h"
#include "graphics/ModelComponent.h"
#include "objects/GameObject.h"

namespace {
// Longest first: "ScaleUp" must not be found inside another name.
const char* const kKindNames[] = {"ScaleDown", "ScaleUp", "Speed"};
}  // namespace

const char* BuffKindName(std::int32_t type) {
  switch (type) {
    case OBJECT_BUFF_SPEED: return "Speed";
    case OBJECT_BUFF_SCALE_UP: return "ScaleUp";
    case OBJECT_BUFF_SCALE_DOWN: return "ScaleDown";
    default: return "";
  }
}

std::string RenameBuffArt(const std::string& path, std::int32_t to) {
  const std::string target = BuffKindName(to);
  if (target.empty()) return {};
  // The kind's name in the file's own name, not in a folder above it.
  const std::size_t fileStart = path.find_last_of('/') == std::string::npos
                                    ? 0 : path.find_last_of('/') + 1;
  for (const char* name : kKindNames) {
    const std::size_t at = path.find(name, fileStart);
    if (at == std::string::npos) continue;
    std::string renamed = path;
    // For example, Speed/ScaleUp_1.png turned to speed gives Speed/Speed_1.png: the folder is not
    // searched and only the first match changes.
    renamed.replace(at, std::string(name).size(), target);
    return renamed;
  }
  return {};
}

void ShowBuffKind(GameObject& buff) {
  Model* model = ObjectModel(&buff);
  if (!model) return;
  const std::string texture = RenameBuffArt(model->texturePath, buff.type);
  // An empty result means the type or the file name has no known kind, so the present sprite
  // stays.
  if (texture.empty() || texture == model->texturePath) return;
  const bool animated = model->animationName != "No Animation";
  const std::string animation = animated ? RenameBuffArt(model->animationName, buff.type) : "";
  model->texturePath = texture;
  model->LoadTexture(texture, animated && !animation.empty() ? animation.c_str() : nullptr);
}
