/*
 * Enters the Body class into the component registry as "Body".
 */
#include "physics/Registration.h"

#include "objects/ComponentRegistry.h"
#include "physics/Body.h"

void RegisterPhysicsComponents() { RegisterComponent<Body>("Body"); }
