// The scene contract: the UI template names of the board screen (carousel, select button, board
// count) and of the board offer popup with its buy buttons.
#pragma once

class UiComponentRegistry;

void RegisterBoardComponents(UiComponentRegistry& registry);
