// The creep palettes as data. Each creep has a base palette (the colours its sprites are drawn in)
// and alternates of the same length; an alternate slot that repeats the base colour leaves that
// part of the sprite as it is.

#include "game/data/chroma_palette_rows.h"

namespace game {
namespace {

// Links each creep id to the text its palette names begin with. The prefix is a lookup key and not
// a display name: creep 12 uses "stomfi" and creep 41 "grideassasin", spelt the same way in the
// palette rows below. The catalogue builder appends "_base_color" and "_alter_color_" with a
// number to it, so a change of spelling must be made in both tables. If the base palette is not
// found under the prefix, the builder leaves the creep out without an error. Palette rows whose
// prefix is not listed here are stored by name but belong to no creep.
constexpr ChromaCreepRow kCreeps[] = {
    {1, "goblin"},  // Goblin
    {2, "slime"},  // Slime
    {3, "bat"},  // Bat
    {4, "storm"},  // Storm
    {5, "imp"},  // Imp
    {6, "flame"},  // Flame
    {7, "shadow"},  // Shadow
    {8, "skelking"},  // Skel King
    {9, "skel"},  // Skel
    {10, "frog"},  // MrFrog
    {11, "light"},  // Light
    {12, "stomfi"},  // Stonfi
    {13, "cobra"},  // Cobra
    {14, "gnoll"},  // Gnoll
    {15, "necro"},  // Necro
    {16, "leaf"},  // Leaf
    {17, "al"},  // Alchemist
    {18, "minotaur"},  // Minotaur
    {19, "icy"},  // Icy
    {20, "plague"},  // Plague Doctor
    {21, "grider"},  // Goblin Rider
    {22, "chicken"},  // Chicken
    {23, "comp"},  // Compso gnathus
    {24, "cute_zombie"},  // Cute Zombie
    {25, "golden_pig"},  // Golden Pig
    {26, "darkpig"},  // Dark Pig
    {27, "demon"},  // Demon
    {28, "vellacourt"},  // Vellacourt
    {29, "brineheart"},  // Brineheart
    {30, "captain_haldor"},  // Captain Haldor
    {31, "dark_captain"},  // Dark Captain
    {32, "banshee"},  // Banshee
    {33, "witch"},  // Witch
    {34, "wisp"},  // Wisp
    {35, "golin"},  // Golin
    {36, "inv"},  // Mr Invisible
    {37, "gargoyle"},  // Gargoyle
    {38, "warlock"},  // Warlock
    {39, "mummie"},  // Mummie
    {40, "anubis"},  // Anubis
    {41, "grideassasin"},  // Goblin Assassin
    {42, "ds"},  // Dragon Slayer
    {43, "gs"},  // Goblin Shaman
    {44, "knight"},  // Knight
    {45, "pixie"},  // Pixie
};

// Rows are found by name, so their order here is free, but the alternates of a creep must be
// numbered from 1 without a gap, as the builder stops at the first missing number. Alternate n
// becomes colour n + 1, so renumbering changes which palette a colour number means. Colours are
// matched by slot: slime_alter_color_3 repeats the first three base colours and changes only the
// fourth, 8658be to 62c6da. Repeated colours, as in both slots of icy_base_color, must stay, since
// dropping one shifts the rest. Neither the builder nor the splitter checks lengths or digits.
constexpr ChromaPaletteRow kPalettes[] = {
    // 1 Goblin
    {"goblin_base_color", "5abd4d 527a9f 92d77c 122742 254017 878a8e 31762b 29758d"},
    {"goblin_alter_color_1", "4094a8 527a9f 6abac0 122742 133938 78497e 245969 54217e"},
    {"goblin_alter_color_2", "5abd4d 69ab54 e78480 1a4712 45171a 709969 7f3c2b 5e9829"},
    {"goblin_alter_color_3", "9a61c5 a66f64 b694e0 452419 2b1e43 878a8e 61377b 93373e"},
    {"goblin_alter_color_4", "2db183 527a9f 56ca93 122742 0d3c21 604d85 31762b 131284"},
    {"goblin_alter_color_5", "be31ad a0843b d85cd8 423708 3b0e40 8f7f3a 771a68 29758d"},
    // 2 Slime
    {"slime_base_color", "4f3c7a 7a688b 8d6acd 8658be"},
    {"slime_alter_color_1", "3d566c 646c7b 8d6acd 5979a8"},
    {"slime_alter_color_2", "4f3c7a 7a688b bf5396 b1437d"},
    {"slime_alter_color_3", "4f3c7a 7a688b 8d6acd 62c6da"},
    {"slime_alter_color_4", "7a3a4b 8a6668 cc677c 8658be"},
    {"slime_alter_color_5", "4f3c7a 67839a 63bde4 509fd3"},
    {"slime_alter_color_6", "405c7e 6d7690 7099d4 5e7ec5"},
    {"slime_alter_color_7", "607349 798375 a0c27f 8658be"},
    // 3 Bat
    {"bat_base_color", "66592b e0ddd1 776b57 a28f28"},
    {"bat_alter_color_1", "702b3b f67893 825b6a a28f28"},
    {"bat_alter_color_2", "66592b db4efb 776b57 9f14b5"},
    {"bat_alter_color_3", "66592b 767dd4 776b57 393c99"},
    {"bat_alter_color_4", "161c52 4a54b4 374260 0c1182"},
    // 4 Storm
    {"storm_base_color", "664395 6c688d 37314f 673cad"},
    {"storm_alter_color_1", "8ba03e 979266 55542f 673cad"},
    {"storm_alter_color_2", "aa9351 a18b7a 5a4b3a c5a049"},
    {"storm_alter_color_3", "478b75 698372 32493d 673cad"},
    {"storm_alter_color_4", "437e74 6c688d 37314f 3f9281"},
    {"storm_alter_color_5", "285992 4d7d8a 22404d 1c65aa"},
    {"storm_alter_color_6", "2c4577 4a6371 22323f 254c8a"},
    {"storm_alter_color_7", "57aa35 6c688d 445a2b 5ec529"},
    // 5 Imp
    {"imp_base_color", "35a9df 30494f 14374b 7baecf"},
    {"imp_alter_color_1", "afe112 30494f 384c08 acd15c"},
    {"imp_alter_color_2", "35a9df 30494f 14374b cd89ca"},
    {"imp_alter_color_3", "ded151 4f4a3a 14374b cecd94"},
    // 6 Flame
    {"flame_base_color", "455495 1d4757 86585d 3853d0 54727f 784a4a 1e2243 9fa4a6 e88a92"},
    {"flame_alter_color_1", "67852e 4e4211 416078 82ba1c 54727f 354f6b 1e2243 9fa4a6 639fcf"},
    {"flame_alter_color_2", "882435 1d4757 3e7a38 be0e2a 743660 2e6d2f 3d0f14 9fa4a6 5dd455"},
    {"flame_alter_color_3", "754599 1f1d59 86585d 3853d0 54727f 784a4a 371e45 9fa4a6 e88a92"},
    {"flame_alter_color_4", "734c2c 431116 3c6753 a05a1f 62393c 325d4d 342413 80474c 5db38c"},
    {"flame_alter_color_5", "46736e 1d4757 675367 43a097 54727f 5c475b 1e2243 49805d b285b3"},
    {"flame_alter_color_6", "a05299 43245d 86585d 3853d0 776188 784a4a 482442 9fa4a6 e8f9a0"},
    // 7 Shadow
    {"shadow_base_color", "7c9f56 26224d 2b3e6f 93d47d 252666 4d4d50 679940 201f45 777fd2 394330"},
    {"shadow_alter_color_1", "3d3394 483812 683014 93d47d 5f4010 4b402e 34208f 201f45 c48a49 25213e"},
    {"shadow_alter_color_2", "4b49a1 4e3c1c 703622 8b6cd6 252666 513719 3e349a 201f45 d49866 2c2b44"},
    {"shadow_alter_color_3", "7c9f56 3e1518 2b3e6f 93d47d 531620 4d4d50 275a7c 381318 777fd2 212f36"},
    {"shadow_alter_color_4", "7c9f56 26224d 58682f c781b2 426028 364b26 679940 201f45 a3c57b 3f313e"},
    {"shadow_alter_color_5", "5b369b 4b4a13 6c4a15 a153ce 635911 4e4923 562295 201f45 ccb34d 2f2241"},
    {"shadow_alter_color_6", "b37f69 2a5753 367d5d efc997 252666 4d4d50 ad7350 264e48 777fd2 394330"},
    // 8 Skel King
    {"skelking_base_color", "485e43 6ec6c8 733f11 6a2b40 6b5586 5280b9 507746 285a5d c3a386 5b353e 3d3051 678296 354528 88b3c6 845d32 c55193 312749 2f579d cbd5c9 41565a a67539"},
    {"skelking_alter_color_1", "483b37 7f985d 4f1258 292651 476662 5280b9 5b413b 285a5d 906f95 5b353e 283e39 5a7255 352222 7c9771 612c65 475496 312749 2b782e cbd5c9 41565a 7b337f"},
    {"skelking_alter_color_2", "675a6a e29c9d 733f11 6a2b40 8a9875 5280b9 7d6287 285a5d b6ccdc 4a675f 3d3051 678296 354528 e0c3b9 845d32 7adfa1 4c5337 2f579d cbd5c9 665958 a67539"},
    {"skelking_alter_color_3", "3c5d4e 6ec6c8 733f11 694023 844a79 6644b6 507746 212d5c b0c077 5a442e 502a4b 655b94 23442d 88b3c6 845d32 c25942 312749 2f579d 7bd2ad 3a3d59 a67539"},
    // 9 Skel
    {"skel_base_color", "a7aaa1 ec307b 68832d ecaad3 9be54f e46fa9 475a31"},
    {"skel_alter_color_1", "a7aaa1 1156ff 8f1e5f 95cbff fa3483 e46fa9 622841"},
    {"skel_alter_color_2", "833c8f ec307b 632b6e 97c6c2 c04bbe 65bcbf 4b2c4b"},
    {"skel_alter_color_3", "464080 ec307b 282462 ecaad3 5a3eac 56ab6c 2c2644"},
    {"skel_alter_color_4", "a25b3a ec307b 7d4b37 ecaad3 da9a60 aa7ed9 564537"},
    {"skel_alter_color_5", "b04d49 ec307b 68832d a199f5 9be54f 7b5dec 5d332a"},
    {"skel_alter_color_6", "5f81c3 24ff14 68832d b6ff98 385bff 77ff5c 2b3867"},
    // 10 MrFrog
    {"frog_base_color", "50bd6f 45a560 f1f0fd d9cd95"},
    {"frog_alter_color_1", "940235 520808 f68212 c67d7d"},
    {"frog_alter_color_2", "50bd6f abaa4b 57ffdc e19fbd"},
    {"frog_alter_color_3", "3c6ca0 335e8c d66fb6 d9cd95"},
    {"frog_alter_color_4", "544bba 4941a3 f9919e 8fd6bb"},
    {"frog_alter_color_5", "c1675f 45a560 72ff5e c9a8de"},
    // 11 Light
    {"light_base_color", "86577c 84217d c458a4 f364da 855c85 4b3241"},
    {"light_alter_color_1", "86577c 8d5c0a c458a4 ffca3b 855c85 504e27"},
    {"light_alter_color_2", "86577c 84217d a78d62 cfa072 71645e 403c34"},
    {"light_alter_color_3", "706a4f 6e5522 a39c53 cbb35f 855c85 3e3f2d"},
    {"light_alter_color_4", "99635c 961e21 df7459 ff695c 986166 4b3241"},
    {"light_alter_color_5", "34326d 07126b 36299f 2c2ec5 36406c 241d3d"},
    {"light_alter_color_6", "5c7d3d 517b0b 69b734 92e339 6a7c42 2e4623"},
    {"light_alter_color_7", "86577c 831827 c458a4 f15359 855c85 4b3241"},
    {"light_alter_color_8", "575c6e 84217d 5f68a0 6f86c7 5b636d 32323d"},
    // 12 Stonfi
    {"stomfi_base_color", "4a8644 cfc1c9 68805f e57eb9 4c7c3d ae6798"},
    {"stomfi_alter_color_1", "534b8a 89d65d 68805f aeed8b 444580 91b471"},
    {"stomfi_alter_color_2", "3b2f81 85c765 4a4b7b e57eb9 2a2a77 ae6798"},
    {"stomfi_alter_color_3", "402b7d 73c15c 494577 71d653 2e2674 66a246"},
    {"stomfi_alter_color_4", "434c7a 97bd53 5b6475 e57eb9 4c7c3d 919f64"},
    {"stomfi_alter_color_5", "672f8e 59dc67 644c88 5af36a 512984 4db94c"},
    {"stomfi_alter_color_6", "6c2421 6985a7 67383f 4176b8 641d25 37678c"},
    {"stomfi_alter_color_7", "4a8644 3798a2 644156 e57eb9 612748 448886"},
    // 13 Cobra
    {"cobra_base_color", "2ab08f 70839d 285548 3c6385 488379 91a3c1 50e1d3 acbdf6"},
    {"cobra_alter_color_1", "2ab08f 826060 462341 3c6385 6c3e61 91a3c1 ba4794 cb9e93"},
    {"cobra_alter_color_2", "2ab08f a1859d 3d3357 884d86 6b5986 c6abc0 a66ce6 acbdf6"},
    {"cobra_alter_color_3", "ba4b22 70839d 5a3125 3c6385 488379 91a3c1 50e1d3 e4ffa4"},
    {"cobra_alter_color_4", "84182b 76674d 401a23 644827 488379 91a3c1 50e1d3 b9ae76"},
    {"cobra_alter_color_5", "ae2e7e 9b7b73 542a46 3c6385 488379 91a3c1 50e1d3 f3cab0"},
    {"cobra_alter_color_6", "68b745 8ba397 425836 518a68 67885d b2c9bf 50e1d3 acbdf6"},
    // 14 Gnoll
    {"gnoll_base_color", "2f7981 83b4a3 858888 1d6354 2ab3b9 1e896a 154144"},
    {"gnoll_alter_color_1", "162269 83b4a3 27396f 0b2b51 0b2797 073f70 081137"},
    {"gnoll_alter_color_2", "612862 7a6988 644767 3b194b 86268c 1e896a 154144"},
    {"gnoll_alter_color_3", "8b9249 ccc3b1 858888 706330 ccd24d 9b7f37 4a4d22"},
    {"gnoll_alter_color_4", "2f7981 c478a8 946270 1d6354 ca1641 950f5c 4a0e1b"},
    // 15 Necro
    {"necro_base_color", "261168 38145c 9283bf 7123bf 5736cc 7830df 241761"},
    {"necro_alter_color_1", "306407 38145c 8db76d 30b711 6dc422 4ed61b 365d0e"},
    {"necro_alter_color_2", "0f4f28 38145c 9283bf 1e9269 2c9c55 28aa71 134a25"},
    {"necro_alter_color_3", "6c7111 4b6415 ccd08c 9ad024 d9de38 7830df 241761"},
    {"necro_alter_color_4", "6f771a 38145c d5daa1 a1da33 dfe94a 7830df 241761"},
    {"necro_alter_color_5", "084d53 0b3449 9283bf 126a98 5736cc 7830df 0d4c4d"},
    // 16 Leaf
    {"leaf_base_color", "6fab3a 629b2f"},
    {"leaf_alter_color_1", "329150 298345"},
    {"leaf_alter_color_2", "c06957 ae5a48"},
    {"leaf_alter_color_3", "90742b 836822"},
    {"leaf_alter_color_4", "1e8568 17795d"},
    {"leaf_alter_color_5", "343d97 2a3389"},
    {"leaf_alter_color_6", "419490 368682"},
    {"leaf_alter_color_7", "812f51 629b2f"},
    {"leaf_alter_color_8", "5bbcb8 4daba6"},
    // 17 Alchemist
    {"al_base_color", "68276d 27877d bdc62f 76ab8d 8e4c91 845294 684074 2f4a39 aa6fc2 327e69 638ee5 2b5430 946d9a 5aefbc 445d15"},
    {"al_alter_color_1", "68276d 27877d bdc62f 76ab8d 8e4c91 af3237 5c1518 2f4a39 aa6fc2 327e69 31a815 2b5430 946d9a 5aefbc 445d15"},
    {"al_alter_color_2", "0f3c5c 4b720b bdc62f 908a47 28567a 845294 235262 3e391b 3e90a3 596a15 2ec144 2b5430 436c82 b3c925 4e0210"},
    {"al_alter_color_3", "68276d 3c1c9b 1ee36f 7384c4 a66446 845294 85443b 2d3855 de7068 322a90 ff54fb 2b5430 946d9a 4845ff 0d6a4f"},
    {"al_alter_color_4", "373269 368339 bf5e45 76ab8d 605a8c 845294 4b4e70 3e4836 828abc 327e69 638ee5 495133 7c7b95 89e773 445d15"},
    {"al_alter_color_5", "326d1b 86183b 1934c5 aa639b 8e4c91 679342 684074 4a2744 aa6fc2 7d2450 e4904a 4f2254 71995c ee40a1 160b5d"},
    {"al_alter_color_6", "395826 6d2744 324ca0 76ab8d 567546 845294 4d5e3b 2f4a39 869d65 327e69 b97f5d 2b5430 946d9a 5aefbc 19164b"},
    {"al_alter_color_7", "185656 6b6816 9d188c 886d52 327173 37756b 2b5c54 2f4a39 aa6fc2 64561f 5eb63f 2b5430 4c7a77 be9937 4a0a2f"},
    // 18 Minotaur
    {"minotaur_base_color", "75756e 3c8718 3e4932 b2a849 374b2c 5f892b d7d495 425e27 8ea56e deec6d 728f5c"},
    {"minotaur_alter_color_1", "75756e 3c8718 3e4932 8b1f70 374b2c 6b0e21 a8558f 425e27 8ea56e b9337b 728f5c"},
    {"minotaur_alter_color_2", "65426c 7c1646 3e4932 8c43a4 374b2c 7e2764 ba89c6 562444 98658a d564d9 835470"},
    {"minotaur_alter_color_3", "306648 246c76 34403f b2a849 2f4041 357770 99bba7 2c5250 72908c 79cea8 607c7d"},
    {"minotaur_alter_color_4", "5a1f25 3c8718 38312d 894854 374b2c 5f892b a5858a 483426 7f6c63 b56a68 6e6053"},
    {"minotaur_alter_color_5", "5a2f25 685e1b 38342b 894b44 3a3727 69532a a68681 483e24 8ea56e deec6d 728f5c"},
    {"minotaur_alter_color_6", "75756e 3c8718 383e48 59a8b0 32364a 5f892b a7ced4 2f3d5d 8ea56e 82cbe9 68718d"},
    // 19 Icy
    {"icy_base_color", "586c89 586c89"},
    {"icy_alter_color_1", "898d5f 898d5f"},
    {"icy_alter_color_2", "95674e 95674e"},
    {"icy_alter_color_3", "654773 654773"},
    {"icy_alter_color_4", "994e8d 994e8d"},
    // 20 Plague Doctor
    {"plague_base_color", "3c864f a4611e 8a8586 345142 584c37 c9595e 3b7053 deb89e e3aab4 216141"},
    {"plague_alter_color_1", "2e3280 a4611e 638342 312b4d 2d543a 6fbf44 382f6b 84d38c b2d88f 216141"},
    {"plague_alter_color_2", "699530 a4611e 995f9a 3d5a2f 62313a e047cb 4d7d32 f891bb fd9efc 326c17"},
    {"plague_alter_color_3", "4c7983 72a033 8a8586 345142 4a5641 c4ba71 48606d deb89e ded7c4 216141"},
    {"plague_alter_color_4", "5e8735 a5153a 8b2c87 395130 583237 ca4eb2 477135 df93ae e49ee0 216141"},
    {"plague_alter_color_5", "7d924b b32c69 893e97 345142 60424c c9595e 617a48 deb89e f2caf8 476a2b"},
    {"plague_alter_color_6", "6c2869 0e6384 2e6f54 41253a 273a47 3ca287 5a294f 72a7b3 7cb79f 4e153e"},
    // 21 Goblin Rider
    {"grider_base_color", "ced6ca 5bb4b8 52cd41 ce80c3 c4e795 93e1d3 2c471f 69385e 619438 6c9c98 3b7434 ac409f 59b33f 709f9b 1e6012"},
    {"grider_alter_color_1", "bc454c 7fa234 b4321a 528cb5 cb6080 93e1d3 3f1113 213f5c 821b2c 7d8948 66291c 1e6797 59b33f 709f9b 1e6012"},
    {"grider_alter_color_2", "464ba9 5bb4b8 3926a2 83a358 c4e795 b266aa 2c471f 3c5325 233175 7b4b72 3b7434 628827 59b33f 7e4e75 1e6012"},
    {"grider_alter_color_3", "5560d5 b766a0 52cd41 b4cd8d a3b9e6 e0a1dc 232647 69385e 619438 6c9c98 433b73 88ab4b 4c4ab2 9e7a98 1e185f"},
    {"grider_alter_color_4", "ced6ca cc77c1 52cd41 d6e5a3 c4e795 f4bafa 2a324f 69385e 4d6ca4 ad87ad 454681 a9bf58 5867c7 709f9b 1e236b"},
    // 22 Chicken
    {"chicken_base_color", "9d6e77 76b347 b75468 71ba65 452f34"},
    {"chicken_alter_color_1", "a077a1 76b347 b75468 bebf6f 453347"},
    {"chicken_alter_color_2", "4d5f86 992a67 34559c 9f435a 212a3b"},
    {"chicken_alter_color_3", "7aa17c 5366b8 61bc65 7b72bf 344735"},
    {"chicken_alter_color_4", "659088 7a41a4 b75468 71ba65 2b3f3b"},
    {"chicken_alter_color_5", "598a71 4e359e 40a16e 7c4fa4 263d30"},
    {"chicken_alter_color_6", "9d6e77 4ba296 9da557 71ba65 3d3e2e"},
    {"chicken_alter_color_7", "6b8676 594c99 579c73 81669f 452f34"},
    // 23 Compso gnathus
    {"comp_base_color", "cec361 919191 6c6538 7e7f79"},
    {"comp_alter_color_1", "5538cc 437990 2e236b 7e7f79"},
    {"comp_alter_color_2", "b45660 7e407e 5e3138 7e7f79"},
    {"comp_alter_color_3", "48b072 919191 6c6538 256c55"},
    {"comp_alter_color_4", "5ebb85 6b8355 366247 507368"},
    {"comp_alter_color_5", "e38ce9 919191 764f7a 7e7f79"},
    {"comp_alter_color_6", "cec361 919191 792f58 7e7f79"},
    {"comp_alter_color_7", "6cb8dc 5c9b77 3e6473 435f88"},
    // 24 Cute Zombie
    {"cute_zombie_base_color", "3b384e 63f777 4b6748 5c538e 3e8553 479640 343864 1a9137 70ab77 4d47a5 158442"},
    {"cute_zombie_alter_color_1", "463430 6952de 3e405d 805147 4a3478 479640 5a2c2e 321382 69609a 94443b 3c0f77"},
    {"cute_zombie_alter_color_2", "36503e fd8f5b 4b6748 4f9165 88603a 99453b 316637 944c14 af806b 42a95c 875710"},
    {"cute_zombie_alter_color_3", "4c3548 5dd4f2 456564 8b4f7e 3a6882 3c9391 613162 176a8e 70ab77 a14395 124d81"},
    {"cute_zombie_alter_color_4", "3a473f 63f777 4b6748 598169 796145 885348 395b3e 1a9137 9b8376 509665 785920"},
    {"cute_zombie_alter_color_5", "3b384e 63f777 6a4f4c 57926d 886642 9a5044 37673d 95541d 70ab77 4ba966 875d18"},
    // 25 Golden Pig
    {"golden_pig_base_color", "4241d3 372fbc 513c91 45447c"},
    {"golden_pig_alter_color_1", "51bd6c 3ea85f 458263 4a6f54"},
    {"golden_pig_alter_color_2", "4241d3 a71ac2 962c93 723780"},
    {"golden_pig_alter_color_3", "4241d3 372fbc 7b7135 69583c"},
    {"golden_pig_alter_color_4", "afe112 30494f 384c08 acd15c"},
    {"golden_pig_alter_color_5", "5ee0b1 372fbc 519a91 578474"},
    // 26 Dark Pig
    {"darkpig_base_color", "78797a 0a1d41 9dc3dd 79acd3"},
    {"darkpig_alter_color_1", "54653a 1e360a a9b88a 98af6b"},
    {"darkpig_alter_color_2", "4f7323 0a1d41 9dc3dd 99c851"},
    {"darkpig_alter_color_3", "642f3c 35080c b58092 79acd3"},
    // 27 Demon
    {"demon_base_color", "afb2b1 acd07d 37484a 485236 769d97 afcc95 26def5"},
    {"demon_alter_color_1", "9964a9 acd07d 37484a 485236 925595 6a8bc2 26def5"},
    {"demon_alter_color_2", "b67da9 8d8dd4 4c3d42 485236 a08394 a9a5d0 fa3776"},
    {"demon_alter_color_3", "925280 5f5bab 3d292e 282843 769d97 776fa8 c91143"},
    {"demon_alter_color_4", "afb2b1 92b7c7 463e47 485236 918596 a8b8c3 26def5"},
    {"demon_alter_color_5", "4e943a ad875a 293e2d 443527 598357 aa946e 26def5"},
    {"demon_alter_color_6", "8151b2 acd07d 37484a 3b4e52 937f9d a1bdcc ea35f5"},
    {"demon_alter_color_7", "575da5 acd07d 322744 485236 5a5491 afcc95 26def5"},
    // 28 Vellacourt
    {"vellacourt_base_color", "603e16 9f4e9e f0e24e a67d87 e1ca9f b463b7 5a601e d72f4f ae8971 934e93 828d3d 822851 b19d81 c31e96"},
    {"vellacourt_alter_color_1", "550920 42338c f0e24e a67d87 c67383 b463b7 552110 b812bd 995071 413581 7c4026 571572 9c5e6e 4d05ac"},
    {"vellacourt_alter_color_2", "0c4368 4eac40 3562ff a67d87 e1ca9f 68c654 141868 18e9a5 ae8971 934e93 313099 822851 759ec0 08d324"},
    {"vellacourt_alter_color_3", "045a52 6c942d 1ea8e0 a67d87 6dcfd2 85ab3c 0b355a 06c92a 4ba28e 67892f 205084 822851 59a5a2 40b600"},
    {"vellacourt_alter_color_4", "152f4f 468247 4852c5 a67d87 e1ca9f 599658 211c4f 2eb098 ae8971 934e93 403773 256a4c 707d91 1fa043"},
    // 29 Brineheart
    {"brineheart_base_color", "432d0c 324b12 3a5131 d0ddcc cc8031 96a54d c4ebae 6ac73f 5d472f 8bc04e c7f6b4 409319 59311b 2d4212 44553f 535652"},
    {"brineheart_alter_color_1", "432d0c 3f0426 3a5131 b96076 5a0bab 8a287b c4ebae a71747 341a4e 8bc04e ce728e 7b0029 20094b 2d4212 44553f 481f2a"},
    {"brineheart_alter_color_2", "101f3f 2f1646 47344c be5fcf 3d73bf 66549b d1b4dc a04abb 334157 8bc04e ddbbe7 409319 203d53 2a163e 44553f 4a2b51"},
    {"brineheart_alter_color_3", "0f1c48 3b1650 543857 d0ddcc cc8031 7859b1 f2c4fc c34bd6 5d472f a65bce f9c4ff 8d209e 203d60 341647 5a475b 535652"},
    {"brineheart_alter_color_4", "02193b 210642 3d2148 b173c4 1160b5 412f92 b27cd0 831eb0 1e3752 682daa c080da 409319 0d374f 1e083a 452d4b 535652"},
    {"brineheart_alter_color_5", "432d0c 324b12 314842 62c5b0 73b63a 96a54d abd1c4 46b192 405330 8bc04e b1dbd0 208366 3d4f1e 153b26 3e4c49 284d44"},
    {"brineheart_alter_color_6", "1d3203 324b12 1e3d2f d0ddcc 699a12 2b7c2d 6eb18f 1d965e 36461b 29914a c7f6b4 056f3d 38430c 083214 284037 224134"},
    {"brineheart_alter_color_7", "432d0c 28083d 3e2142 ac42b5 cc8031 4d3087 c4ebae 8f21a3 1e2d4c 742e9d c07dc9 660778 59311b 240936 44553f 432346"},
    // 30 Captain Haldor
    {"captain_haldor_base_color", "41783a e175a6 33db45 7f261b 572765 7dcd5b a67599 9ed6a0 4a1814 9854b9 87a275 622644 6aba6f 9e5858 bc89d6 246b19 cd509e"},
    {"captain_haldor_alter_color_1", "7f6941 a382ee e8d13c 792086 2c496b d99b66 8180b0 9ed6a0 4a1814 5e98c4 ab9080 3b2b68 6aba6f 9661a7 97c3e2 246b19 6b5ad9"},
    {"captain_haldor_alter_color_2", "4c537e bfec97 5e51e6 7f261b 6a5d36 7a97d7 a67599 c1c1e0 1e4e21 c2a570 8f9aaa 4f6734 8987c3 71a670 e0cdab 283370 b2d76e"},
    {"captain_haldor_alter_color_3", "872a84 e175a6 f60ebd 056d8f 207218 cc3ee6 a67599 f188de 084353 56d03a a164b6 176e4f d153b8 44a2b2 8af170 780778 32e68f"},
    {"captain_haldor_alter_color_4", "64433c e175a6 b66e40 3f2369 2b5154 7dcd5b 727d8a 9ed6a0 25183d 589997 867174 293251 9a7b6b 655983 bc89d6 592820 5773aa"},
    {"captain_haldor_alter_color_5", "5b4a26 e175a6 a5991c 7f261b 192f4c 7dcd5b a67599 a2996d 4a1814 9854b9 7a6151 622644 8d8347 6b3b77 5d82a2 513a0e 45339b"},
    {"captain_haldor_alter_color_6", "41783a c9b471 3696c4 56721d 5a2727 7dcd5b 94816f 95b5bf 354215 a5525c 87a275 622644 6695a6 9e5858 bf828a 246b19 b78c4f"},
    {"captain_haldor_alter_color_7", "395b65 e175a6 33db45 4a6b1f 572765 5aaaac 8b7f6e 93a8b4 2e3e16 9b5353 87a275 524b27 66879c 9e5858 b48282 1c4e5a cd509e"},
    {"captain_haldor_alter_color_8", "41783a 80d8e2 dc3d73 214180 572765 ce65b3 a67599 9ed6a0 4a1814 9854b9 a37d9d 622644 bb738e 9e5858 93d7a2 6c1e4b 5acec6"},
    // 31 Dark Captain
    {"dark_captain_base_color", "41643b aeb5ad 585e57 535453 61b957 6cf342 81b575 5e8f4b"},
    {"dark_captain_alter_color_1", "2c4c59 4083a2 1b4354 1c364b 61b957 6cf342 588fa2 367480"},
    {"dark_captain_alter_color_2", "6a2b3d c07a8c 643d48 593b3f c4385a ff176e c0597a 98345d"},
    {"dark_captain_alter_color_3", "4a606c 4a96c4 3b5666 2b435b 72a6c9 6cf342 81b575 608e9b"},
    {"dark_captain_alter_color_4", "41643b aeb5ad 3d324e 352246 663d99 6cf342 6d5696 473677"},
    {"dark_captain_alter_color_5", "22384f 637890 1e334b 273043 2d5a93 1478c1 456c90 295672"},
    {"dark_captain_alter_color_6", "41643b 919b3d 4e5032 535453 909e2d d0cf12 979b48 5e8f4b"},
    // 32 Banshee
    {"banshee_base_color", "3f3c70 2979a0 23275a 585d60 b0bdf6 8aa6ca 3231eb 1e4f9c"},
    {"banshee_alter_color_1", "225d47 17850c 104b2e 325030 70cc94 8aa6ca 08c374 03811b"},
    {"banshee_alter_color_2", "3e6f2b 2979a0 23275a 585d60 c1f48a 8aa6ca 55e90e 729b07"},
    {"banshee_alter_color_3", "7f4365 8e2eb5 662752 63446d b0bdf6 e19be5 ff34b0 b021b1"},
    {"banshee_alter_color_4", "425726 7d5d13 374614 4b4123 b2c076 8aa6ca 3231eb 7a780b"},
    {"banshee_alter_color_5", "72643a a22926 5b4521 61403d f9d4ac cd9987 eeb42c 9e431b"},
    {"banshee_alter_color_6", "3f3c70 178157 173f49 585d60 b0bdf6 63a399 1990be 0f7e71"},
    {"banshee_alter_color_7", "2a4b59 197f54 23275a 244c3d 80bfc3 64a095 3231eb 117c6c"},
    // 33 Witch
    {"witch_base_color", "235a31 97ce93 433951 6e313b 244f30 2b4a27 dea2f4 ec4e86 2b5230 1e5f21 3d2658 a55273 8ecfaa 1a651f"},
    {"witch_alter_color_1", "235a31 a4aedf 584740 497738 244f30 2c3450 ffe0af a7ff5a 2b5230 232767 5f3d2b a55273 b39ee0 1e226d"},
    {"witch_alter_color_2", "59521c 97ce93 433951 6e313b 4e4a1e 493621 8ecdf1 6c3ce9 514625 5e4717 3d2658 5b45a3 c7cc7d 1a651f"},
    {"witch_alter_color_3", "235a31 97ce93 44363f 5c5331 243b42 263e3a cc9aaa c69953 2b5230 204f50 4a273b 8a7151 879ead 1a651f"},
    {"witch_alter_color_4", "572017 c87584 2d4f37 6e313b 4d2219 2b4a27 7fedc3 2e83e5 50201f 5c1116 1a552f 3b6ea0 c98c70 620d10"},
    {"witch_alter_color_5", "194d54 78c0b1 433951 675324 1b434a 2b4a27 e382aa dc8a35 214c4c 145952 521c41 9a693f 73aac1 105e59"},
    // 34 Wisp
    {"wisp_base_color", "453894 423e5d 312a59"},
    {"wisp_alter_color_1", "761e1d 4a2828 471918"},
    {"wisp_alter_color_2", "832b4e 52333f 4e2133"},
    {"wisp_alter_color_3", "8e1e23 423e5d 561a1c"},
    {"wisp_alter_color_4", "a5694b 423e5d 634636"},
    {"wisp_alter_color_5", "453894 4b2e3a 471e2e"},
    {"wisp_alter_color_6", "854c26 533e30 50331e"},
    {"wisp_alter_color_7", "58a88c 566a62 3f6558"},
    {"wisp_alter_color_8", "aa2f30 6b3c3d 662626"},
    // 35 Golin
    {"golin_base_color", "1b364d 4d6979 9a9d9e add8f7"},
    {"golin_alter_color_1", "1b364d 4d6979 9a9d9e cc879f"},
    {"golin_alter_color_2", "42173a 674165 855687 add8f7"},
    {"golin_alter_color_3", "4f0d37 4d6979 a2709a add8f7"},
    {"golin_alter_color_4", "3f3c17 625d41 807049 c9c291"},
    {"golin_alter_color_5", "4b4322 4d6979 9a7744 add8f7"},
    {"golin_alter_color_6", "402b0f 644b35 835b45 cda579"},
    {"golin_alter_color_7", "4e164f 76467c 9a9d9e add8f7"},
    // 36 Mr Invisible
    {"inv_base_color", "e7dced e7dced"},
    // 37 Gargoyle
    {"gargoyle_base_color", "6caf34 82e94b a1f375 84d652"},
    {"gargoyle_alter_color_1", "3c4b8a 545db8 767dc0 5861a9"},
    {"gargoyle_alter_color_2", "6caf34 82e94b 4e45cf 84d652"},
    {"gargoyle_alter_color_3", "5350b6 8270f2 a1f375 8075de"},
    {"gargoyle_alter_color_4", "5350b6 8270f2 a1f375 8075de"},
    {"gargoyle_alter_color_5", "8e2f0f bd5319 c56b39 ae4f21"},
    {"gargoyle_alter_color_6", "4a9ab2 82e94b a1f375 6db9d9"},
    {"gargoyle_alter_color_7", "6caf34 b23bfd c364ff a445e8"},
    // 38 Warlock
    {"warlock_base_color", "3f4043 4855d6 2f4a25 d2cb60 d2cb60 8c9dda 39592e 5c5817 21386a 8994c7 3e5231 dbdbd9 2242aa 2242aa b9d793"},
    {"warlock_alter_color_1", "1a3518 4855d6 3b1d20 a74b9c a74b9c 8c9dda 39592e 5c5817 22541a 6c9e6c 41272c ae4b9c 20871a 20871a ab7489"},
    {"warlock_alter_color_2", "3f4043 e44adb 264f4a d2cb60 d2cb60 e292e8 39592e 17621e 632271 d18fd4 33574e dbdbd9 a722b5 a722b5 9ae5c6"},
    {"warlock_alter_color_3", "403d17 4855d6 442747 7267c8 7267c8 8c9dda 523155 221b58 655c25 bebe8d 48334e 7f6ed1 a29b2a a29b2a b998cd"},
    {"warlock_alter_color_4", "462230 4855d6 2f4a25 77dac6 77dac6 8c9dda 38465c 206053 21386a 8994c7 3a4955 52e4cf b13362 b13362 acd0df"},
    // 39 Mummie
    {"mummie_base_color", "664c54 6dd38f 845f6b 2b7d41 6d4554 1a4e24 433033 88e9a4"},
    {"mummie_alter_color_1", "446148 6dd38f 557e59 5e2477 3d6840 37154a 433033 88e9a4"},
    {"mummie_alter_color_2", "5d7242 6dd38f 845f6b 2b7d41 627939 0f1457 374b29 716cff"},
    {"mummie_alter_color_3", "664c54 6dd38f 845f6b 3e6a80 6f6856 264550 44443b add7ee"},
    {"mummie_alter_color_4", "5b6237 435eca 845f6b 132e78 63682f 0b214b 374022 597adf"},
    {"mummie_alter_color_5", "664c54 c3d07a 746782 757b33 5a4c6b 1a4e24 3d3442 dde696"},
    {"mummie_alter_color_6", "4d5037 4b60a6 646844 2b7d41 6d4554 11213d 303522 6078b8"},
    {"mummie_alter_color_7", "43643c 8a4dd0 55824b 2b7d41 426b34 1a4e24 264226 9a65e5"},
    // 40 Anubis
    {"anubis_base_color", "c7c133 7f2650 9ccadf bdf14f aeb338 aeb338 99c4d8 acd536 d1d398 592941 5790a3 d2f276 c4c020 461d38 88bfc6"},
    {"anubis_alter_color_1", "aa13d3 125d86 dcec7d bdf14f a81bbd a81bbd 99c4d8 acd536 d27bdf 1c485e 5790a3 ff52f0 a700cf 12414a d1cc6d"},
    {"anubis_alter_color_2", "4989e2 359043 fdc2c6 656eff 4d78cb 4d78cb f5bec2 acd536 d1d398 35653b b96f79 8e9bff c4c020 284f26 e1aab8"},
    {"anubis_alter_color_3", "7148d1 34857b 9ccadf cb6afd 764cbc 764cbc e3d3b5 a54ddf d1d398 335d57 ab916b d2f276 c4c020 25493e 88bfc6"},
    {"anubis_alter_color_4", "9c11cd 105f83 9ccadf f826e2 9c1ab8 9c1ab8 99c4d8 acd536 c777d9 1a495b a4a83c f94ef2 c4c020 114148 ccc168"},
    // 41 Goblin Assassin
    {"grideassasin_base_color", "78b1a5 869f68 595171 30664d 62a033 b095dd 72d9bd a9c668 a775c9 2e6251 4c6831 542b7f"},
    {"grideassasin_alter_color_1", "9f8f83 8f728c 596557 5b3e38 8f4380 a2c6a3 72d9bd ae77b2 a775c9 584036 4c6831 542b7f"},
    {"grideassasin_alter_color_2", "78b1a5 9f7ca8 6a7860 6c3c43 9e44a9 c2eab1 72d9bd b380d2 a775c9 68393a 663d6e 542b7f"},
    {"grideassasin_alter_color_3", "91535e 869f68 595171 30664d 591c83 b095dd b14a64 6344a2 6fa44e 501d2c 4c6831 542b7f"},
    {"grideassasin_alter_color_4", "78b1a5 87636e 4c6056 30664d 883646 b095dd b8b56f a86584 71aaa0 534f2e 58303b 2d6c5a"},
    {"grideassasin_alter_color_5", "958673 86647e 4d5f4d 563c30 87376c 8fba95 b69471 a767a1 72a986 523e2e 57314d 2e6b3e"},
    {"grideassasin_alter_color_6", "b76b87 725ca4 717549 692851 5a26a5 d0e485 e06198 6a59cd a2d066 652645 40296b 638320"},
    {"grideassasin_alter_color_7", "985b8b 4e5688 61553e 552257 62a033 bead71 ba53ab a9c668 a775c9 542150 232759 6d651c"},
    {"grideassasin_alter_color_8", "7c79bc 69a996 785265 2f3c6d 30aa94 b095dd 72d9bd 67d3a3 a775c9 2d3268 4c6831 872941"},
    {"grideassasin_alter_color_9", "a697c3 869f68 7d656a 434071 49a5b1 f4bcc0 ad95f0 87dbce dea096 473d6c 417073 8c3f3d"},
    // 42 Dragon Slayer
    {"ds_base_color", "8d364b e6e67c d39042 5db99f d62d4c ebdfa7 d7d6d1 65e0ca a96b7a caae49 968c53 5d8f79 d49db8 baa94c dec84e 4a837c"},
    {"ds_alter_color_1", "7a7b20 54c971 42b923 3d40a2 b0bb10 ebdfa7 69bc70 4a40c4 93944b 2ab12f 388340 424d7d d49db8 2ea33a dec84e 4a837c"},
    {"ds_alter_color_2", "8d364b 5ee9bf 25d64f 7644bb d62d4c 88eebd 54da9b 9847e3 84ab55 2ecd7a 3f9870 5d8f79 c5d781 33bc7e dec84e 643985"},
    {"ds_alter_color_3", "1e938d e6e67c 1d50db 5db99f 07dcdf 8482f4 5955e0 65e0ca 50b0ab 262ad2 968c53 5d8f79 7cddc0 332cc1 3028e7 883b35"},
    {"ds_alter_color_4", "8d364b eda49e d39042 87be78 cc4adc ebdfa7 dd4452 65e0ca a784ae caae49 9a696d 5d8f79 d49db8 baa94c e46d77 4a837c"},
    {"ds_alter_color_5", "816b22 59d35a 6cc126 415eaa c4a512 8ed77f 75c566 445bcd 9b8a50 4ab92d 47893c 466083 c29f79 43aa31 46cb2f 363d78"},
    {"ds_alter_color_6", "8d364b 4f6cb1 d39042 5db99f 14a460 ebdfa7 5077a5 ac3e72 478262 2a639b 355173 6e3e61 6aa376 baa94c 2d64ab 653046"},
    {"ds_alter_color_7", "3b7b5f 7f8fc9 4b94b9 a26181 d62d4c a5b5ce d7d6d1 c46b8d 6c9482 caae49 968c53 7d5d72 d49db8 526fa3 577dc2 734c58"},
    // 43 Goblin Shaman
    {"gs_base_color", "9f4ede 68b3e2 7d1e2a c57030 493853 3394e0 681210 6b5448 a7a6a7 7fbdeb f58f9a 8e5642 f0f0f0 5fbbf1 845b5d 452b1f"},
    {"gs_alter_color_1", "bfa443 c25a83 1a6b22 2aa97c 474430 c02c5f 681210 3e5c4f a7a6a7 ca6e8e 7bd285 397a58 54ce6f cf5285 4e7154 1b3b2c"},
    {"gs_alter_color_2", "9f4ede f5cf81 7d1e2a 426bd6 493853 3394e0 195571 566174 4eb56c ffe29a a6efff 8e5642 94e0ff ffd075 6c878f 27354b"},
    {"gs_alter_color_3", "dc3e5c ae58e0 7d1e2a 56c322 523236 a423de 681210 516a40 a56c59 7fbdeb e2f27d 8e5642 cced67 5fbbf1 798351 2c441a"},
    {"gs_alter_color_4", "26f09c abf441 061387 660bd5 493853 86f208 050070 4d3774 a7a6a7 b3fe58 f58f9a 8e5642 6763ff 5fbbf1 47488f 26134b"},
    {"gs_alter_color_5", "af9733 68b3e2 12631b c57030 413e28 3394e0 08521b 345447 728439 b95979 65c172 2d704f 70bd83 be3f70 845b5d 153628"},
    {"gs_alter_color_6", "34d923 68b3e2 06617a 0a34c1 493853 dbad08 681210 6b5448 5ea375 7fbdeb f58f9a 8e5642 4ab4eb ecb530 406e81 112343"},
    // 44 Knight
    {"knight_base_color", "db8893 3e3f58 95c8bf 956d6f 2f3581 285e5d 952226 3e3e41 1b4340"},
    {"knight_alter_color_1", "db8893 5d3930 d375cd 559d63 882b18 285e5d 069d25 45241a 470f3d"},
    {"knight_alter_color_2", "89acd5 3e3f58 c3ab95 6d7b91 2f3581 5b4a29 952226 283f1c 1b4340"},
    {"knight_alter_color_3", "83c2e5 4e5c3c d1a591 956d6f 60872a 624225 1c629c 2f4419 1b4340"},
    {"knight_alter_color_4", "8cba74 4b353a 95c8bf 667f5d 6e283c 285e5d 357f1d 37262a 1b4340"},
    {"knight_alter_color_5", "db8893 3e3f58 95c8bf 956d6f 731e71 1f1b53 7e8410 3a2738 12123b"},
    {"knight_alter_color_6", "cfca90 3e3f58 9ba0bd 8d8d72 78367a 285e5d 8c8d2b 3d2b3d 1e1f3f"},
    {"knight_alter_color_7", "986da8 3e3f58 829a76 6d5772 276356 274821 631d72 1a322f 1c3316"},
    {"knight_alter_color_8", "db8893 3e3f58 85a4d6 9f8f61 6d218a 1e2e64 9f7d11 3d1e45 142348"},
    // 45 Pixie
    {"pixie_base_color", "762aba 1a833f cbd0cc 7cb6b3 624077 136b3a 547762 3b6760 c06cf0 36ac7b 82c49c 61b3c2 714c9c 82cbab 58bb7f"},
    {"pixie_alter_color_1", "469828 6b193d cbd0cc 7cb6b3 624077 57132b 547762 543533 c06cf0 8d3144 a07083 9f6f55 714c9c 82cbab 58bb7f"},
    {"pixie_alter_color_2", "369441 682327 a55767 908476 405e46 136b3a 5e5050 52443a 70be82 36ac7b 9c7d7d 9a8c62 4d7c50 82cbab 945a5b"},
    {"pixie_alter_color_3", "c94a44 2c398d 6387e0 af9cc4 805a54 222573 696b80 3b6760 c06cf0 5a50b9 a4a9d3 b781d1 a86567 82cbab 767dca"},
    {"pixie_alter_color_4", "079209 670213 a45e74 8f6748 225e28 540006 5e3237 3b6760 34bd45 871b13 9a4b55 61b3c2 2b7b26 a04e4a 932b38"},
    {"pixie_alter_color_5", "762aba 660b1a a36e7f 8e6d54 624077 54070d 5d393d 503427 44bc52 86251e 995860 98773e 714c9c 82cbab 923843"},
    {"pixie_alter_color_6", "939413 1a833f 8c56a5 915577 5a5f2a 4f0755 5a3a5f 522744 b1bf44 36ac7b 93599c 9a3f60 714c9c a1589e 893895"},
    {"pixie_alter_color_7", "a82765 1a833f 3ba3bc 7174a4 624077 136b3a 4d5f6b 3b6760 d8638f 36ac7b 779ab1 6559af 8d466c 7793b7 5187a9"},
};

}  // namespace

// The span refers to the constant array itself and takes its length from it, so a new row is
// picked up with no count to change. The array lives for the whole run, so the span and the
// prefixes in it may be kept.
std::span<const ChromaCreepRow> chroma_creep_rows() { return kCreeps; }
// As with the creep rows, nothing is copied: the names and colour lists are views of string
// literals that last for the whole run. Each colour list is still one text here; the catalogue
// builder splits it into slots.
std::span<const ChromaPaletteRow> chroma_palette_rows() { return kPalettes; }

}  // namespace game
