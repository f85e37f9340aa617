# fish completion for orvandelmuir: options, their values, and the names of the shipped
# machines as the program itself lists them, so that a profile installed later completes too.

function __orvandelmuir_machines
    set -l program (commandline -opc)[1]
    command -q $program; or return
    command $program --list-machines 2>/dev/null | string replace -r '^(\S+)\s+(.*)$' '$1\t$2'
end

# What --machine takes: a shipped machine's name, a folder, or a file that it takes as one:
# any path with a "/", or a name ending in .ini or .json (in any case).
function __orvandelmuir_machine_values
    set -l token (commandline -ct | string replace -r -- '^--[^=]*=' '')
    string match -q -- '*/*' $token; or __orvandelmuir_machines
    for path in $token*
        if test -d $path
            printf '%s/\n' $path
        else if string match -q -- '*/*' $token; or string match -qir -- '\.(ini|json)$' $path
            printf '%s\n' $path
        end
    end
end

complete -c orvandelmuir -f
complete -c orvandelmuir -s m -l machine -x -a '(__orvandelmuir_machine_values)' -d 'Report the machine a profile describes'
complete -c orvandelmuir -s s -l screen -r -F -d 'Also save the screen as a .BIN text-mode image'
complete -c orvandelmuir -l png -r -F -d 'Also save a PNG picture of the screen'
complete -c orvandelmuir -l monitor -x -a 'colour green amber white lcd' -d 'The monitor the screen is shown on'
complete -c orvandelmuir -l phosphor -x -a 'colour green amber white lcd' -d 'The monitor the screen is shown on'
complete -c orvandelmuir -l color -a 'always yes force never no none auto tty if-tty' -d 'Colour escapes'
complete -c orvandelmuir -l colour -a 'always yes force never no none auto tty if-tty' -d 'Colour escapes'
complete -c orvandelmuir -l format -x -a 'text json' -d 'The form of the output: text or JSON'
complete -c orvandelmuir -l inline -d 'Paint from the cursor line down without clearing'
complete -c orvandelmuir -l describe -d 'Print the machine as a profile'
complete -c orvandelmuir -l list-machines -d 'List the shipped machines'
complete -c orvandelmuir -s h -l help -d 'Show the help and exit'
complete -c orvandelmuir -s V -l version -d 'Show the version and exit'
