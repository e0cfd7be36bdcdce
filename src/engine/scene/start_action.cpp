/*
 * Registers StartAction and its `onStart` field, which templates can set.
 */
#include "engine/scene/start_action.h"

COMPONENT(StartAction, Component, FIELDS(onStart));
