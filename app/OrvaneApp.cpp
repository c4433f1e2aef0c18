#include "app/OrvaneApp.h"

OrvaneApp* OrvaneApp::GetInstance()
{
    static OrvaneApp* instance = new OrvaneApp();
    return instance;
}

OrvaneApp::~OrvaneApp() = default;

bool OrvaneApp::Init()
{
    return true;
}
