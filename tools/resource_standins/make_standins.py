#!/usr/bin/env python3
"""Writes the stand-ins of the resources the game names and no artist made: the effect layouts,
the particle files, the skeletons' binary files and atlases (and the animation tables of the
skeletons that had none), the 3D models, the bitmap fonts and the sounds. Run it from the repository root:

    tools/resource_standins/make_standins.py

It writes under assets/ and leaves every other file there alone; a file it writes is rewritten
only when its text changes. The tables below say what each stand-in needs: the frames the code
plays, the children it looks up by name, the animations it sets on a skeleton, the length of a
particle burst. The TrueType fonts are copied from the system by the build (assets/CMakeLists.txt).
"""
import json
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
ASSETS = os.path.join(ROOT, 'assets')
HERE = os.path.dirname(os.path.abspath(__file__))

# --- effect layouts ------------------------------------------------------------------------------
# Each played once from frame 0 to its frame count and then removed by the code. `picture` is what
# it shows (a burst that grows and fades), `children` the nodes the code looks up by name and shows
# or hides; `start_hidden` children wait for the code to show one.
BURST = 'nearly/active/evid_burst.png'
PUFF = 'nearly/active/evid_puff.png'
SHINE = 'nearly/active/evid_shine.png'

EFFECTS = {
    # Cell pops and board effects (the frames are those the play layer plays).
    'nearly/corr_arm.csb': {'frames': 40, 'picture': 'nearly/active/evid_chain.png'},
    'nearly/corr_browser.csb': {'frames': 35, 'picture': BURST},
    'nearly/corr_come.csb': {'frames': 60, 'picture': 'nearly/active/evid_cannon.png'},
    'nearly/corr_comment.csb': {'frames': 60, 'picture': 'nearly/active/evid_rotator_ring.png'},
    'nearly/corr_easterbunny.csb': {'frames': 35, 'picture': 'nearly/active/evid_glass.png'},
    'nearly/corr_functor.csb': {'frames': 60, 'picture': 'nearly/active/evid_turn.png'},
    'nearly/corr_interoperability.csb': {'frames': 25, 'picture': PUFF},
    'nearly/corr_opinion.csb': {'frames': 25, 'picture': 'nearly/active/evid_europe.png'},
    'nearly/corr_performance.csb': {'frames': 60, 'picture': BURST},
    'nearly/corr_poi.csb': {'frames': 35, 'picture': PUFF},
    'nearly/corr_sad.csb': {'frames': 60, 'picture': 'nearly/active/evid_bamboo_shards.png'},
    'nearly/corr_scheme.csb': {'frames': 25, 'picture': 'nearly/active/evid_bottle_liquid.png'},
    'nearly/corr_sentence.csb': {'frames': 29, 'picture': SHINE},
    'nearly/corr_short.csb': {'frames': 60, 'picture': 'nearly/active/evid_fireworks.png'},
    'nearly/corr_shout.csb': {'frames': 33, 'picture': BURST},
    'nearly/corr_start.csb': {'frames': 60, 'picture': 'nearly/active/evid_rocket.png'},
    # The crystal's six colours: the code shows the one of the crystal's colour.
    'nearly/corr_templefairs.csb': {'frames': 60, 'picture': SHINE, 'start_hidden': True,
                                    'children': [('HeadMarker%d' % k, 'nearly/active/evid_crystal_part%d.png' % k)
                                                 for k in range(1, 7)]},
    # A popped top mover's mark.
    'nearly/real_although.csb': {'frames': 33, 'picture': SHINE},
    'nearly/real_ancient.csb': {'frames': 60, 'picture': SHINE},
    'nearly/real_back.csb': {'frames': 48, 'picture': 'nearly/active/evid_crown.png'},
    'nearly/real_californian.csb': {'frames': 60, 'picture': 'nearly/active/evid_bubblifier.png'},
    'nearly/real_clique.csb': {'frames': 60, 'picture': 'nearly/active/evid_guard.png'},
    'nearly/real_context.csb': {'frames': 60, 'picture': SHINE},
    'nearly/real_dereference.csb': {'frames': 60, 'picture': 'nearly/active/evid_countdown.png'},
    'nearly/real_develop.csb': {'frames': 65, 'picture': 'nearly/active/evid_paint.png'},
    'nearly/real_earthquake.csb': {'frames': 60, 'picture': 'nearly/active/evid_minus2.png'},
    # The volcano: a strong one hides LookA, another LookB and LookC.
    'nearly/real_fan.csb': {'frames': 85, 'picture': 'nearly/active/evid_fan_wind.png',
                            'children': [('LookA', 'nearly/active/evid_volcano_big.png'),
                                         ('LookB', 'nearly/active/evid_volcano_small.png'),
                                         ('LookC', 'nearly/active/evid_volcano_mark.png')]},
    'nearly/real_gatekeeper.csb': {'frames': 60, 'picture': BURST},
    'nearly/real_hometown.csb': {'frames': 60, 'picture': 'nearly/active/evid_hen.png'},
    'nearly/real_inorder.csb': {'frames': 60, 'picture': PUFF},
    'nearly/real_iterate.csb': {'frames': 60, 'picture': PUFF},
    'nearly/real_library.csb': {'frames': 60, 'picture': 'nearly/active/evid_bomb_ball.png'},
    'nearly/real_mistake.csb': {'frames': 60, 'picture': 'nearly/active/evid_plus2.png'},
    # A shot that lands without a match.
    'nearly/real_none.csb': {'frames': 43, 'picture': PUFF, 'scale': (0.8, 1.1)},
    'nearly/real_pda.csb': {'frames': 180, 'picture': 'nearly/active/evid_lightning_flash.png'},
    'nearly/real_rainfall.csb': {'frames': 48, 'picture': 'nearly/active/evid_water_wave.png'},
    'nearly/real_realize.csb': {'frames': 136, 'picture': 'nearly/active/evid_bomb_fuse.png'},
    'nearly/real_rooster.csb': {'frames': 60, 'picture': 'nearly/active/evid_turn.png'},
    'nearly/real_size.csb': {'frames': 48, 'picture': 'nearly/active/evid_glass.png'},
    'nearly/real_skeleton.csb': {'frames': 37, 'picture': PUFF},
    # The meter fill: the code shows the amount it adds.
    'nearly/real_splitter.csb': {'frames': 60, 'picture': 'nearly/active/evid_fill.png', 'start_hidden': True,
                                 'texts': [('AmountOne', '+1'), ('AmountTwo', '+2'), ('AmountThree', '+3'),
                                           ('AmountFour', '+4')]},
    'nearly/real_symbol.csb': {'frames': 60, 'picture': BURST},
    'nearly/real_view.csb': {'frames': 60, 'picture': 'nearly/active/evid_countdown.png'},
    'nearly/real_warn.csb': {'frames': 30, 'picture': SHINE},
    'nearly/real_wide.csb': {'frames': 60, 'picture': 'nearly/active/evid_link_centre.png'},
    # The shooter's booster meters, cleared when full.
    'cow/home_random.csb': {'frames': 60, 'picture': 'nearly/active/evid_fire_ball.png'},
    'cow/home_disco.csb': {'frames': 60, 'picture': 'nearly/active/evid_water_ball.png'},
    'cow/home_surf.csb': {'frames': 60, 'picture': 'nearly/active/evid_green_ball.png'},
    'cow/home_dog.csb': {'frames': 60, 'picture': 'nearly/active/evid_water_ball.png'},
    # The string table's board effects.
    'layouts/board/effect_fire_ball.csb': {'frames': 81, 'picture': 'nearly/active/evid_fire_flame.png'},
    'layouts/board/effect_magic_ball.csb': {'frames': 81, 'picture': 'nearly/active/evid_magic_glow.png'},
    'layouts/board/effect_green_ball.csb': {'frames': 78, 'picture': 'nearly/active/evid_green_ball.png'},
    'layouts/board/effect_arrow.csb': {'frames': 50, 'picture': 'nearly/active/evid_throw.png'},
    'layouts/board/effect_goal_bubble.csb': {'frames': 120, 'picture': SHINE},
    'layouts/board/effect_side_burst.csb': {'frames': 70, 'picture': BURST},
    # Held on frame 0 while it flies, then frames 45 to 66 burst it.
    'layouts/board/effect_rocket.csb': {'frames': 66, 'picture': 'nearly/active/evid_rocket.png', 'hold': 45},
    # The lantern falls with the picture of its colour in Holder/LanternPicture.
    'layouts/board/effect_cling_fall.csb': {'frames': 60, 'picture': None, 'fall': True,
                                            'holder': ('Holder', 'LanternPicture', 'nearly/active/user_stairway.png')},
}

# Popups laid out like another one: the copy keeps the node names and the timeline of its model.
POPUP_COPIES = {
    # The lives refill's notice is the generic message popup.
    'tftf_batt_except.csb': 'come/smar_qualifier.csb',
}

# --- particle files ------------------------------------------------------------------------------
# duration in seconds; -1 emits until the node that carries it is removed (the trails that fly
# with a node and go with it).
STAR = 'option/pla_star.png'
SPARK = 'option/pla_spark.png'
PARTICLES = {
    'national/smar_late.plist': (0.6, STAR),
    'option/pla_ann_meeting.plist': (0.8, STAR),
    'option/pla_bin_grandma.plist': (0.8, STAR),
    'option/pla_com_dress.plist': (0.8, SPARK),
    'option/pla_con_film.plist': (0.6, STAR),
    'option/pla_dim_fetch.plist': (0.8, STAR),
    'option/pla_dna_noise.plist': (1.0, SPARK),
    'option/pla_fir_exclusive.plist': (0.5, SPARK),
    'option/pla_gat_high.plist': (0.8, SPARK),
    'option/pla_gla_father.plist': (0.8, STAR),
    'option/pla_glo_wizard.plist': (0.5, SPARK),
    'option/pla_his_motion.plist': (0.8, SPARK),
    'option/pla_inl_bang.plist': (0.6, SPARK),
    'option/pla_ino_recursion.plist': (0.8, STAR),
    'option/pla_lar_with.plist': (0.6, STAR),
    'option/pla_lib_modeling.plist': (0.8, SPARK),
    'option/pla_man_melbourne.plist': (1.0, STAR),
    'option/pla_med_busstation.plist': (0.5, SPARK),
    'option/pla_net_dialog.plist': (1.0, SPARK),
    'option/pla_rai_preprocessor.plist': (0.6, STAR),
    'option/pla_res_nondependent.plist': (0.5, SPARK),
    'option/pla_set_how.plist': (1.0, STAR),
    'option/pla_tag_fair.plist': (0.8, STAR),
    'option/pla_tea_online.plist': (0.5, SPARK),
    'option/pla_tem_elephant.plist': (0.8, STAR),
    'option/pla_toe_fax.plist': (3.0, STAR),
    'option/pla_vor_odr.plist': (1.0, STAR),
    'table/sing_cache.plist': (0.8, SPARK),
    'table/sing_encourage.plist': (0.6, SPARK),
    'table/sing_getter.plist': (0.8, STAR),
    'table/sing_modem.plist': (0.8, STAR),
    # The dream dash's gift boxes and bursts (string table).
    'option/pla_gift_box_2.plist': (0.8, STAR),
    'option/pla_gift_box_3.plist': (0.8, STAR),
    'option/pla_gift_box_4.plist': (0.8, STAR),
    'option/pla_gift_box_5.plist': (0.8, STAR),
    'option/pla_gift_burst_1.plist': (0.6, SPARK),
    'option/pla_gift_burst_2.plist': (0.6, SPARK),
    'option/pla_gift_burst_3.plist': (0.6, SPARK),
    'option/pla_gift_burst_4.plist': (0.6, SPARK),
    'option/pla_gift_burst_5.plist': (0.6, SPARK),
    'option/pla_gift_burst_6.plist': (0.6, SPARK),
    # Trails: the meters' fill flights and the won screen's star trail carry them and remove them.
    'option/pla_ded_crow.plist': (-1, SPARK),
    'option/pla_des_template.plist': (-1, SPARK),
    'option/pla_hug_contribution.plist': (-1, SPARK),
    'option/pla_int_nut.plist': (-1, SPARK),
    'option/pla_re__thread_safe.plist': (-1, STAR),
}

# --- skeletons -----------------------------------------------------------------------------------
# The animation tables of the skeletons that had none: every animation the code sets or queues on
# it, with its length in seconds, and the size the skeleton takes.
BOOSTER_BALL = [110, 110]
SKELETONS = {
    'les_checked/les_bandwidth/Spine_Level_Win': ({'idle': 2.0}, [500, 300]),
    'les_checked/les_sure/star_win_light': ({'animation': 1.0}, [220, 220]),
    # The booster bar's balls: "show_up" lasts until the code queues "idle_rotate".
    'les_checked/les_brace/blueball': ({'show_up': 2.33333, 'idle_rotate': 1.0}, BOOSTER_BALL),
    'les_checked/les_destination/Rainbow': ({'show_up': 2.43333, 'idle_rotate': 1.0}, BOOSTER_BALL),
    'les_checked/les_into/WarerBall': ({'show_up': 2.93333, 'idle_rotate': 1.0}, BOOSTER_BALL),
    'les_checked/les_equal/birdball': ({'show_up': 2.33333, 'idle_rotate': 1.0}, BOOSTER_BALL),
    'les_checked/les_check/Fireball': ({'show_up': 2.13333, 'idle_rotate': 1.0}, BOOSTER_BALL),
    'les_checked/les_hey/BubbleMagicBall': ({'show_up': 2.33333, 'idle_rotate': 1.0}, BOOSTER_BALL),
    'les_checked/les_carve/Greenball': ({'show_up': 2.43333, 'idle_rotate': 1.0}, BOOSTER_BALL),
    'les_checked/les_building/Cross_light_icon/Cross_light_icon': ({'animation': 1.0}, [120, 120]),
    'les_checked/les_building/Cross_light_square/Cross_light_square': (
        {'blue_light': 1.0, 'purple_light': 1.0}, [200, 200]),
    'les_checked/les_building/edging_light_yellow/edging_light_yellow': ({'animation': 1.0}, [600, 100]),
    'les_checked/les_building/farm_pass_gold/farm_pass_gold': ({'animation1': 1.0, 'animation2': 1.0}, [300, 150]),
    'les_checked/les_building/farm_pass_green/farm_pass_green': ({'animation1': 1.0, 'animation2': 1.0}, [300, 150]),
    'les_checked/les_champion/ribbon': ({'animation': 2.0}, [720, 200]),
    'les_checked/les_change/jackpot': ({'animation': 1.0}, [400, 400]),
    'les_checked/les_lazy/jackpot_box': ({'animation': 1.0, 'box_show_up': 1.0}, [200, 200]),
    'les_checked/les_unboxing/ADvideo': ({'animation': 1.0}, [120, 120]),
    'les_checked/les_close/daily_flower': (
        dict([('plant%d' % n, 1.0) for n in range(1, 9)] + [('plant%d_%d' % (n, n + 1), 1.8333) for n in range(1, 8)]),
        [300, 400]),
    'les_checked/les_see/rainning': ({'animation': 1.0}, [400, 300]),
    # The path mode: the cloud and the big panda on the top bar, the panda that walks the path.
    'les_checked/les_constrained/ParkCloud': ({'cloud_idle': 1.0, 'cloud_end': 1.0}, [300, 150]),
    'les_checked/les_constrained/ParkPanda': (
        {'bigpanda_idle': 1.0, 'pass_ani': 1.5, 'idle': 1.0, 'fly_sart': 0.5, 'fly_end': 0.5}, [160, 160]),
    'les_checked/les_face/octopus_villain': (
        {'idle_1': 1.0, 'idle_2': 3.3333, 'idle_2xh': 1.0, 'idle_3': 3.3333, 'idle_3xh': 1.0,
         'idle_throw_ball': 1.0, 'right1': 0.5, 'left1': 0.5, 'Jump1': 0.5, 'Jump2': 1.0, 'hit': 1.0,
         'win1': 1.0, 'win2': 1.0}, [300, 300]),
    'les_checked/les_hamburger/racoon': (
        {'Wait': 1.0, 'DizzyLeft': 1.0, 'DizzyRight': 1.0, 'Scare': 1.0, 'Over': 1.0, 'Jump1': 0.5, 'Jump2': 1.0,
         'Jump3': 0.5, 'Sneer': 1.0}, [200, 200]),
    'les_checked/les_song/villain_start': ({'animation': 2.0}, [720, 600]),
    'les_checked/les_north/panda_head': ({'idle': 1.0, 'smile': 1.0}, [100, 100]),
    'les_checked/les_topic/wonder_deals_light': ({'animation': 1.0}, [150, 150]),
    'les_checked/les_winter/balloon': ({'animation1': 1.0, 'animation2': 1.0}, [120, 160]),
    'les_checked/les_would/panda_save_1': ({'landAni': 1.0}, [120, 120]),
}
# Atlases several skeletons share; a skeleton listed here has no atlas of its own.
SHARED_ATLASES = [
    (r'les_checked/les_(byte|nervous|nose)/skeletonBubble$',
     ['Bubble01', 'Bubble02', 'Bubble03', 'Bubble04', 'Bubble05', 'Bubble62', 'Bubble63', 'Bubble64']),
    (r'les_checked/les_(stocking|nurse)/sta_\d+$', ['select_star']),
    (r'les_checked/les_unknown/AbuildSmoke_\d+$', ['AbuildSmoke']),
]
SKELETON_SIZE = [120, 120]

# --- bitmap fonts --------------------------------------------------------------------------------
# Digits and the few signs the counters show; size is the glyph height in points.
FONTS = {
    'fonts/amount.fnt': 36,
    'fonts/number_white.fnt': 32,
    'wheels/numbers.fnt': 48,
}
FONT_CHARACTERS = '0123456789+-x/:%., '

# --- sounds --------------------------------------------------------------------------------------
SOUND_FOLDER = 'postfix'
SOUND_STAND_IN = os.path.join(HERE, 'sound.ogg')
MUSIC_STAND_IN = os.path.join(HERE, 'music.mp3')
MUSIC_FILE = 'postfix/tf_ice_filter.mp3'

written = 0


def write(relative, text):
    global written
    path = os.path.join(ASSETS, relative)
    data = text.encode('utf-8') if isinstance(text, str) else text
    if os.path.exists(path):
        with open(path, 'rb') as old:
            if old.read() == data:
                return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as out:
        out.write(data)
    written += 1


def stem(name):
    return os.path.splitext(os.path.basename(name))[0]


def effect_layout(name, spec):
    frames = spec['frames']
    low, high = spec.get('scale', (0.6, 1.3))
    children = []
    tracks = {}
    if spec.get('picture'):
        children.append({'name': 'Flash', 'type': 'Sprite', 'image': spec['picture'], 'size': [120, 120]})
        tracks['Flash'] = {'scale': [[0, low], [frames, high]],
                           'opacity': [[0, 255], [frames * 2 // 3, 200], [frames, 0]]}
    for child, picture in spec.get('children', []):
        node = {'name': child, 'type': 'Sprite', 'image': picture, 'size': [100, 100]}
        if spec.get('start_hidden'):
            node['visible'] = False
        children.append(node)
    for child, text in spec.get('texts', []):
        node = {'name': child, 'type': 'Text', 'text': text, 'fontSize': 40, 'textColor': '#FFFFFF',
                'outline': {'size': 3, 'color': '#7A3E12'}, 'position': [0, 40]}
        if spec.get('start_hidden'):
            node['visible'] = False
        children.append(node)
        tracks[child] = {'position': [[0, 0, 20], [frames, 0, 90]], 'opacity': [[0, 255], [frames, 0]]}
    if 'holder' in spec:
        holder, picture_name, picture = spec['holder']
        children.append({'name': holder, 'children': [
            {'name': picture_name, 'type': 'Sprite', 'image': picture, 'size': [100, 100]}]})
        tracks[holder] = {'position': [[0, 0, 0], [frames, 0, -400]], 'opacity': [[0, 255], [frames * 3 // 4, 255],
                                                                                  [frames, 0]]}
    timeline = {'duration': frames, 'animations': {'play': [0, frames]}, 'tracks': tracks}
    if 'hold' in spec:
        # Frames before `hold` are the flight's; the burst plays from there.
        hold = spec['hold']
        timeline['animations'] = {'fly': [0, 0], 'burst': [hold, frames]}
        tracks['Flash'] = {'scale': [[0, 1.0], [hold, 1.0], [frames, 1.6]],
                           'opacity': [[0, 255], [hold, 255], [frames, 0]]}
    return {'name': stem(name), 'children': children, 'timeline': timeline}


def particle_plist(duration, texture):
    looping = duration < 0
    values = [
        ('maxParticles', 'integer', 40 if looping else 30),
        ('duration', 'real', duration),
        ('emissionRate', 'real', 40 if looping else 50),
        ('particleLifespan', 'real', 0.5),
        ('particleLifespanVariance', 'real', 0.1),
        ('angle', 'real', 90),
        ('angleVariance', 'real', 180 if not looping else 30),
        ('speed', 'real', 120 if not looping else 30),
        ('speedVariance', 'real', 40),
        ('startParticleSize', 'real', 24),
        ('finishParticleSize', 'real', 6),
        ('positionType', 'integer', 0 if looping else 1),
        ('emitterType', 'integer', 0),
        ('textureFileName', 'string', texture),
    ]
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', '<dict>']
    for key, kind, value in values:
        lines.append('    <key>%s</key>' % key)
        lines.append('    <%s>%s</%s>' % (kind, value, kind))
    lines += ['</dict>', '</plist>', '']
    return '\n'.join(lines)


def atlas_text(page, region, size):
    width, height = size
    return '\n'.join([
        '', page + '.png', 'size: %d,%d' % (width, height), 'format: RGBA8888', 'filter: Linear,Linear',
        'repeat: none', region, '  rotate: false', '  xy: 0, 0', '  size: %d, %d' % (width, height),
        '  orig: %d, %d' % (width, height), '  offset: 0, 0', '  index: -1', ''])


def skeleton_text(name, size, sidecar):
    # The binary skeleton stands in as a short text: the engine plays the animation table beside it.
    return json.dumps({'skeleton': {'name': name, 'spine': 'stand-in', 'width': size[0], 'height': size[1],
                                    'animations': sidecar}}, indent=1) + '\n'


def shared_atlases_of(skeleton):
    for pattern, atlases in SHARED_ATLASES:
        if re.search(pattern, skeleton):
            return atlases
    return None


def write_skeletons():
    for skeleton, (animations, size) in SKELETONS.items():
        write(skeleton + '.anim.json', json.dumps({'animations': animations, 'size': size}, indent=1) + '\n')
    sidecars = []
    for folder, _, files in os.walk(os.path.join(ASSETS, 'les_checked')):
        for file in files:
            if file.endswith('.anim.json'):
                sidecars.append(os.path.relpath(os.path.join(folder, file), ASSETS)[:-len('.anim.json')])
    for skeleton in sorted(sidecars):
        with open(os.path.join(ASSETS, skeleton + '.anim.json')) as f:
            table = json.load(f)
        size = table.get('size', SKELETON_SIZE)
        write(skeleton + '.skel', skeleton_text(os.path.basename(skeleton), size, '%s.anim.json' % os.path.basename(skeleton)))
        shared = shared_atlases_of(skeleton)
        folder = os.path.dirname(skeleton)
        for atlas in (shared if shared is not None else [os.path.basename(skeleton)]):
            write(os.path.join(folder, atlas + '.atlas'), atlas_text(atlas, atlas, size))


def font_text(name, size):
    # One page of square glyphs in a row, as the bitmap-font tools write their text form.
    face = stem(name)
    advance = size * 3 // 4
    lines = ['info face="%s" size=%d bold=1 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
             'padding=0,0,0,0 spacing=1,1 outline=0' % (face, size),
             'common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0' % (
                 size + 4, size, advance * len(FONT_CHARACTERS), size + 4),
             'page id=0 file="%s.png"' % face,
             'chars count=%d' % len(FONT_CHARACTERS)]
    for index, character in enumerate(FONT_CHARACTERS):
        lines.append('char id=%d x=%d y=0 width=%d height=%d xoffset=0 yoffset=2 xadvance=%d page=0 chnl=15' % (
            ord(character), index * advance, advance, size + 4, advance))
    return '\n'.join(lines) + '\n'


def sound_keys():
    keys = set()
    for folder, _, files in os.walk(os.path.join(ROOT, 'src')):
        for file in files:
            if file.endswith(('.cpp', '.h')):
                with open(os.path.join(folder, file)) as f:
                    keys.update(re.findall(r'"(tf_[a-z0-9_]+)"', f.read()))
    return sorted(keys)


# 3D models the engine only looks for (a model it finds stands in for itself, drawn as nothing):
# the file says what it stands in for.
MODELS = ['neck/tf_fas_neck.c3b']


def main():
    for name, spec in EFFECTS.items():
        write(name, json.dumps(effect_layout(name, spec), indent=1) + '\n')
    for name, model in POPUP_COPIES.items():
        with open(os.path.join(ASSETS, model)) as f:
            layout = json.load(f)
        write(name, json.dumps(layout, indent=1) + '\n')
    for name, (duration, texture) in PARTICLES.items():
        write(name, particle_plist(duration, texture))
    write_skeletons()
    for name in MODELS:
        write(name, 'stand-in model "%s"\n' % stem(name))
    for name, size in FONTS.items():
        write(name, font_text(name, size))
    with open(SOUND_STAND_IN, 'rb') as f:
        sound = f.read()
    for key in sound_keys():
        write(os.path.join(SOUND_FOLDER, key + '.ogg'), sound)
    with open(MUSIC_STAND_IN, 'rb') as f:
        write(MUSIC_FILE, f.read())
    print('make_standins: %d files written' % written)


if __name__ == '__main__':
    sys.exit(main())
