# Everything here comes from the packages in packages.txt.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(CLI11 REQUIRED)
# The character classes of Unicode, which the name rule asks.
find_package(ICU REQUIRED COMPONENTS uc)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer alsa)
# The definitions that come with them are those of their own builds, and would not match the precompiled header.
set_property(TARGET PkgConfig::SDL PROPERTY INTERFACE_COMPILE_OPTIONS "")
find_file(GLIMORA_HEAVY_FONT Mplus2-Black.otf PATH_SUFFIXES share/fonts/opentype/mplus REQUIRED)
find_file(GLIMORA_BOLD_FONT Mplus2-Bold.otf PATH_SUFFIXES share/fonts/opentype/mplus REQUIRED)
# For the letters of the scripts that the fonts above lack.
find_file(GLIMORA_FALLBACK_FONT DejaVuSans-Bold.ttf PATH_SUFFIXES share/fonts/truetype/dejavu REQUIRED)
# Players' names are shaped, and take the fonts of their scripts where the game's have no letters for them: a folder
# with a font for each script, one for Han, Kana and Hangul, and one of colour emoji.
pkg_check_modules(SHAPING REQUIRED IMPORTED_TARGET harfbuzz freetype2)
set_property(TARGET PkgConfig::SHAPING PROPERTY INTERFACE_COMPILE_OPTIONS "")
find_path(GLIMORA_SCRIPT_FONTS NotoSansArabic-Bold.ttf PATH_SUFFIXES share/fonts/truetype/noto REQUIRED)
find_file(GLIMORA_IDEOGRAPH_FONT NotoSansCJK-Bold.ttc PATH_SUFFIXES share/fonts/opentype/noto REQUIRED)
find_file(GLIMORA_EMOJI_FONT NotoColorEmoji.ttf PATH_SUFFIXES share/fonts/truetype/noto REQUIRED)

find_package(Boost 1.81 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
