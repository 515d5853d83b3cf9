# The browser version: zorvane.js, zorvane.wasm, zorvane.data and the page, all in
# ZV_WEB_OUT. The data package holds the assets at /assets and the Debian font files at
# the paths the desktop build looks for them.
set(ZV_WEB_OUT "${CMAKE_BINARY_DIR}/web" CACHE PATH "Where the page and its files go")
set(ZV_WEB_FONTS
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/wqy/wqy-microhei.ttc)
set(ZV_WEB_PACKAGE "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets")
foreach(font ${ZV_WEB_FONTS})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install fonts-dejavu-core and fonts-wqy-microhei")
  endif()
  list(APPEND ZV_WEB_PACKAGE "SHELL:--preload-file ${font}@${font}")
endforeach()

set_target_properties(zorvane PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${ZV_WEB_OUT})
target_link_options(zorvane PRIVATE
    ${ZV_WEB_PACKAGE}
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sENVIRONMENT=web -sEXIT_RUNTIME=0
    # SDL's audio code calls these from its inline JavaScript. Read from a file since a
    # "$" does not survive CMake's link scripts.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_funcs.json
    -lidbfs.js "-sEXPORTED_RUNTIME_METHODS=['FS','ENV','addRunDependency','removeRunDependency']")
set_property(TARGET zorvane APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html)
add_custom_command(TARGET zorvane POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${ZV_WEB_OUT}/index.html)
