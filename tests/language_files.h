#pragma once
// The eleven language files the game ships, in the order the tests report them.
inline const char* const kLanguageFiles[] = {"en.ini", "fr.ini", "de.ini", "es.ini", "pt.ini",  "it.ini",
                                             "ru.ini", "jp.ini", "kr.ini", "cn.ini", "cn_t.ini"};
