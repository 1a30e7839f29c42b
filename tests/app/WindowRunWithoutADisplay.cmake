# A window run on a machine without a display stops at once with a clear message and a non-zero exit,
# instead of playing on in an invisible window; a driver the player names in SDL_VIDEODRIVER is still
# honoured (the offscreen one here, for a few frames).
# Run by CTest: cmake -DGAME=... -DWORK_DIR=... -P WindowRunWithoutADisplay.cmake

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(no_display --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=XDG_RUNTIME_DIR)

execute_process(COMMAND ${CMAKE_COMMAND} -E env ${no_display} --unset=SDL_VIDEODRIVER
                        "${GAME}" --frames 30 --data-dir "${WORK_DIR}/data"
                TIMEOUT 60 RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 3)
  message(FATAL_ERROR "a window run without a display ended with '${result}', not 3:\n${err}")
endif()
if(NOT err MATCHES "peakrun: no display to open the game's window on \\(.*\\); run with --headless")
  message(FATAL_ERROR "a window run without a display did not say why:\n${err}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env ${no_display} SDL_VIDEODRIVER=offscreen
                        "${GAME}" --frames 30 --data-dir "${WORK_DIR}/data"
                TIMEOUT 120 RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "a window run on SDL_VIDEODRIVER=offscreen ended with '${result}':\n${err}")
endif()
