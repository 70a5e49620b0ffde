// Puts the resource archive into the ".zip" section of whatever links this layer.
//
// The archive is read from the file, and no code refers to it. The section is allocated ("a") and retained ("R") all
// the same, so that neither `strip` nor the linker drops it.
// clang-format off
asm(".pushsection .zip, \"aR\", %progbits\n"
    ".incbin \"" WEBCP_RESOURCE_ARCHIVE "\"\n"
    ".popsection");
// clang-format on
