/*
 * Registers Material as a data asset and names its fields.
 */
#include "engine/render/material.h"

DATA_ASSET(Material, Resource, FIELDS(additive, flash, outline, sprite));
