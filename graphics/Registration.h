#pragma once
// The components graphics offers to level and character files.

/// Enters the "Model" prototype into the component registry; calling it again changes nothing.
void RegisterGraphicsComponents();
