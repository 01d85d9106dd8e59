#pragma once
// The components physics offers to level and character files.

/// Enters the "Body" prototype into the component registry; calling it again changes nothing.
void RegisterPhysicsComponents();
