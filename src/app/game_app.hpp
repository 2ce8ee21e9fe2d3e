#pragma once
// Start-up shared by every way of running the game: assets, manifest, store, services,
// the first scene; then the headless driver, the content check or the desktop loop.
#include "app/options.hpp"

namespace fb {

/// Runs the game as the options say; returns the process exit code.
int runGame(const Options& options);

/// Lets scenario scripts reach the game record by field name; runGame calls it.
void installRecordFields();

/// Checks every scene of the manifest; prints each error; returns the number of errors.
int checkContent();

}  // namespace fb
