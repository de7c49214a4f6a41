#pragma once
// The demo shop's images, drawn rather than stored: the spacer, the bullet
// and the basket button of the results page, the picture shown for products
// without a photo, the shop's logo, and one picture per product with a photo.
#include "catalogue_import/catalogue_files.h"
#include "demo/tools/picture.h"

Picture SpacerPicture();   // images/nil.gif, images_frames/nil.gif: 1x1, transparent
Picture BulletPicture();   // images_frames/bola.gif: 7x7
Picture BasketPicture();   // images_frames/carrito.gif: 30x23
Picture NoPhotoPicture();  // images_productos/Torvane.gif: 55x55
Picture LogoPicture();     // images/logo.gif: the menu's heading
// images_productos/<Codigo>.gif: 55x55, a package in the colour of the
// section `sectionKey`, the brand and the product code on it.
Picture ProductPicture(const Product& product, char sectionKey);
