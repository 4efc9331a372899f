#pragma once
// The menu bar's place in the program: the main window shows it, the fifteen items call
// the application's commands, and the face and the panes reach it through their hooks.

class App;
class MainMenuBar;
class MainWindow;

// Gives window the menu bar, binds its items and sets the hooks; the enabling runs before
// each menu shows, when the clipboard changes and after each command.
MainMenuBar* AttachMenuBar(App& app, MainWindow& window);
