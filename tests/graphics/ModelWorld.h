#pragma once
// The objects' test world with a "Graphics" that answers model requests with real models, as the
// graphics system does without a GL context (no texture, eleven empty frames); models go on
// MSG_REMOVE_MODEL and MSG_DESTROY_ALL, and the rest when the world ends.
#include <cstddef>
#include <memory>
#include <vector>

#include "graphics/Model.h"
#include "objects/ObjectsTestWorld.h"

namespace graphics_test {

class ModelWorld : public objects_test::World {
 public:
  ModelWorld() : owned(std::make_shared<std::vector<Model*>>()), models(*owned) {
    // The world's engine goes first: its components may still send MSG_REMOVE_MODEL.
    atExit.push_back([list = owned] {
      for (Model* model : *list) delete model;
      list->clear();
    });
  }

  /// Answers every MSG_CREATE_MODEL from now on with a new real model.
  void AnswerModelRequests() {
    std::vector<Model*>* list = owned.get();
    graphics->onMessage = [list](Message* m) {
      if (m->id == MSG_CREATE_MODEL) {
        auto* create = static_cast<CreateModelMessage*>(m);
        auto* model = new Model();
        model->texturePath = create->spritePath;
        model->name = create->objectName;
        if (create->animatePath) model->animationName = create->animatePath;
        model->zOrder = create->zOrder;
        model->frames.resize(11);
        list->push_back(model);
        create->model = model;
      } else if (m->id == MSG_REMOVE_MODEL) {
        const std::int32_t id = static_cast<SendInt*>(m)->value;
        for (std::size_t i = 0; i < list->size(); ++i) {
          if ((*list)[i]->id != id) continue;
          delete (*list)[i];
          list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
          break;
        }
      } else if (m->id == MSG_DESTROY_ALL) {
        for (Model* model : *list) delete model;
        list->clear();
      }
    };
  }

 private:
  std::shared_ptr<std::vector<Model*>> owned;

 public:
  /// The models made and not deleted yet.
  std::vector<Model*>& models;
};

}  // namespace graphics_test
