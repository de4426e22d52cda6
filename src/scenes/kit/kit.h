#pragma once

/// The colours, texts and stock widgets that every scene is made of, so that one edit restyles the game. The caller
/// names and places a node; a kit function dresses it and gives back what a view needs to hold.
///
///     Builder card = Kit::Panel(page.Child("Card").Centre().Size(560, 320));
///     view.title = Kit::Heading(card.Child("Title").Left(32).Top(24));
///     view.price = Kit::Label(card.Child("Price").Right(32).Top(24), Kit::NUMBER.Right().In(Kit::BRASS));
///     view.play = Kit::BrassButton(card.Child("Play").Right(32).Bottom(24), "PLAY");

#include "scenes/kit/buttons.h"
#include "scenes/kit/fields.h"
#include "scenes/kit/looks.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/palette.h"
#include "scenes/kit/popup_frames.h"
#include "scenes/kit/screen_frames.h"
#include "scenes/kit/stacks.h"
#include "scenes/kit/surfaces.h"
#include "scenes/kit/texts.h"
