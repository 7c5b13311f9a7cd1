#pragma once
#include "platform/Picture.h"

// The program's own pictures, one accessor each. A picture is read from the resource folder
// on first use and kept; a file that cannot be read gives none and is tried again next time.
PicturePtr AttentionIcon();
PicturePtr VorthaneIcon();
PicturePtr AlliesButton();
PicturePtr AxisButton();

PicturePtr flagAT();
PicturePtr flagAU();
PicturePtr flagBE();
PicturePtr flagBR();
PicturePtr flagBU();
PicturePtr flagCA();
PicturePtr flagCN();
PicturePtr flagCZ();
PicturePtr flagDK();
PicturePtr flagFI();
PicturePtr flagFR();
PicturePtr flagGE();
PicturePtr flagGR();
PicturePtr flagHU();
PicturePtr flagIQ();
PicturePtr flagIT();
PicturePtr flagJA();
PicturePtr flagLX();
PicturePtr flagNL();
PicturePtr flagNO();
PicturePtr flagNV();
PicturePtr flagNZ();
PicturePtr flagPO();
PicturePtr flagPT();
PicturePtr flagRU();
PicturePtr flagSA();
PicturePtr flagSV();
PicturePtr flagTR();
PicturePtr flagUK();
PicturePtr flagUS();

PicturePtr helpScreen0();
PicturePtr helpScreen1();
PicturePtr helpScreen2();
PicturePtr helpScreen3();
PicturePtr helpScreen4();
PicturePtr helpScreen5();
PicturePtr helpScreen6();

// Drops every kept picture, so that the next call of each accessor reads its file again.
// A run never needs it; the tests start each case from an empty cache with it.
void ForgetPictureResources();
