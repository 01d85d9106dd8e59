/*
 * Binds the name "Model" to the ModelComponent type in the component registry.
 */
#include "graphics/Registration.h"

#include "graphics/ModelComponent.h"
#include "objects/ComponentRegistry.h"

void RegisterGraphicsComponents() { RegisterComponent<ModelComponent>("Model"); }
