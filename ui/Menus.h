#pragma once
#include <wx/menu.h>

// The four menus of the menu bar. Each is constructed bound to its bar;
// Build appends it to the bar under its title and fills it from the catalogue.
class MenuFile : public wxMenu
{
public:
    explicit MenuFile(wxMenuBar* bar) : m_bar(bar) {}
    void Build();

private:
    wxMenuBar* m_bar; // not owned
};

class MenuEdit : public wxMenu
{
public:
    explicit MenuEdit(wxMenuBar* bar) : m_bar(bar) {}
    void Build();

private:
    wxMenuBar* m_bar;
};

// A new menu of the beam edits (Edit › Beam and the editing toolbar's
// Beams tool); the caller owns it.
wxMenu* NewBeamMenu();
// Edit › Lines: slur, crescendo, diminuendo, and their removal.
wxMenu* NewLinesMenu();

class MenuView : public wxMenu
{
public:
    explicit MenuView(wxMenuBar* bar) : m_bar(bar) {}
    void Build();

private:
    wxMenuBar* m_bar;
};

class MenuHelpAbout : public wxMenu
{
public:
    explicit MenuHelpAbout(wxMenuBar* bar) : m_bar(bar) {}
    void Build();

private:
    wxMenuBar* m_bar;
};
