#pragma once
// The game's log in the browser's console at the matching level: errors as console
// errors, the rest as plain lines. (The runtime prints all of stderr as warnings.)
namespace fb::WebConsole {

void install();

}  // namespace fb::WebConsole
