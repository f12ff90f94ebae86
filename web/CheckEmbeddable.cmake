# Fails the build when the engine's script could not stand inside the page's <script>
# element: the page writer refuses a script that holds "</" or "]]>" (HtmlWriter.cpp).
file(READ ${SCRIPT} text)
foreach(ending "</" "]]>")
  string(FIND "${text}" "${ending}" at)
  if(NOT at EQUAL -1)
    file(REMOVE ${SCRIPT})
    message(FATAL_ERROR "${SCRIPT} holds \"${ending}\" at ${at}: the page cannot embed it")
  endif()
endforeach()
