/*
 * Defines the editor slots, zero-initialised so that both start empty.
 */
#include "world/editor_services.h"

EditorServices g_editor_services = {};
