#ifndef ORV_PLATFORM_DOS_SCREEN_IMAGE_H
#define ORV_PLATFORM_DOS_SCREEN_IMAGE_H

#include "base/types.h"

/* Saves the active text page as an 80 x 25 image (a character byte then an attribute byte
   per cell, row by row) to the file that ORVANDELMUIR_SCREEN names, when it names one.
   False when an image was asked for and could not be written. The screen is saved once: a
   later call keeps the first image and gives its answer again. */

ORV_BEGIN

orv_bool save_screen_if_asked(void);

ORV_END

#endif
